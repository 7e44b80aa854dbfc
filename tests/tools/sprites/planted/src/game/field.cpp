// Uses of every kind the check reads; the planted names have no row.
namespace {
constexpr const char* kAtlas = "Field";
constexpr const char* kCoinSprite = "constant_look";
constexpr const char* kOtherSprite = "planted_constant";

void Show(Widget* parent, const char* label, const char* sprite, int depth) {
  parent->Add(label)->SetSpriteName(sprite);
}
}  // namespace

void Build(Widget* w) {
  w->SetAtlas(kAtlas);
  w->SetSpriteName("coin");
  w->SetSpriteName("planted_setter");  // a comment naming "not_a_use" is skipped
  w->SetHeldButtonSprites("held_look", "coin");
  Show(w, "Coin label", "from_helper", 2);
  Show(w, "Other label", "planted_helper", 2);
  const char* names[] = {/*sprite*/ "marked", /*sprite*/ "planted_marker", "not_a_use"};
  w->SetSpriteName("ui_tab" + std::to_string(tab));  // ui_tab2 .. ui_tab5 have no row
  w->SetSpriteName("planted_prefix" + std::to_string(1));
  Load("Sprite/Field/by_path");
  Load("Sprite/Field/planted_path");
}
