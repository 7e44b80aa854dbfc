#include "engine/ui/toolkit_registration.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/reuse_grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {
using templates::ComponentRegistry;
using templates::TypeBuilder;

template <class T>
void Tween(TypeBuilder<T>& r) {
  r.template Inherit<Tweener>();
  r.Field("from", &T::from);
  r.Field("to", &T::to);
}
}  // namespace

void RegisterToolkitComponents() {
  ComponentRegistry::Register<UIRoot>("UIRoot");
  ComponentRegistry::Register<Panel>("Panel", [](TypeBuilder<Panel>& r) {
    r.Setter("depth", &Panel::SetDepth);
    r.Setter("startingRenderQueue", &Panel::SetStartingRenderQueue);
    r.Setter("sortingOrder", &Panel::SetSortingOrder);
    r.Setter("alpha", &Panel::SetAlpha);
    r.Setter("clipping", &Panel::SetClipping);
    r.Setter("clipRegion", &Panel::SetClipRegion);
    r.Setter("clipOffset", &Panel::SetClipOffset);
    r.Setter("clipSoftness", &Panel::SetClipSoftness);
  });
  ComponentRegistry::Register<Widget>("Widget", [](TypeBuilder<Widget>& r) {
    r.Setter("width", &Widget::SetWidth);
    r.Setter("height", &Widget::SetHeight);
    r.Setter("depth", &Widget::SetDepth);
    r.Setter("pivot", &Widget::SetPivot);
    r.Setter("color", &Widget::SetColor);
    r.Setter("alpha", &Widget::SetAlpha);
  });
  ComponentRegistry::Register<Sprite>("Sprite", [](TypeBuilder<Sprite>& r) {
    r.Inherit<Widget>();
    r.Setter("atlas", &Sprite::SetAtlas);
    r.Setter("sprite", &Sprite::SetSpriteName);
    r.Setter("fillDirection", &Sprite::SetFillDirection);
    r.Setter("fillAmount", &Sprite::SetFillAmount);
    r.Setter("invert", &Sprite::SetInvert);
    r.Method("MakePixelPerfect", &Sprite::MakePixelPerfect);
  });
  ComponentRegistry::Register<Label>("Label", [](TypeBuilder<Label>& r) {
    r.Inherit<Widget>();
    r.Setter("text", &Label::SetText);
    r.Setter("font", &Label::SetFont);
    r.Setter("fontSize", &Label::SetFontSize);
    r.Setter("overflow", &Label::SetOverflow);
    r.Setter("alignment", &Label::SetAlignment);
    r.Setter("spacingY", &Label::SetSpacingY);
    r.Setter("multiLine", &Label::SetMultiLine);
    r.Setter("maxLines", &Label::SetMaxLineCount);
    r.Setter("shadow", &Label::SetShadow);
  });
  ComponentRegistry::Register<BoxCollider>("BoxCollider", [](TypeBuilder<BoxCollider>& r) {
    r.Setter("center", &BoxCollider::SetCenter);
    r.Setter("size", &BoxCollider::SetSize);
    r.Setter("autoResize", &BoxCollider::SetAutoResize);
  });
  ComponentRegistry::Register<Button>("Button", [](TypeBuilder<Button>& r) {
    r.Setter("tweenTarget", &Button::SetTweenTarget);
    r.Setter("defaultColor", &Button::SetDefaultColor);
    r.Setter("hoverColor", &Button::SetHoverColor);
    r.Setter("pressedColor", &Button::SetPressedColor);
    r.Setter("disabledColor", &Button::SetDisabledColor);
    r.Setter("normalSprite", &Button::SetNormalSprite);
    r.Field("onClick", &Button::onClick);
  });
  ComponentRegistry::Register<Toggle>("Toggle", [](TypeBuilder<Toggle>& r) {
    r.Setter("group", &Toggle::SetGroup);
    r.Setter("startsActive", &Toggle::SetStartsActive);
    r.Setter("optionCanBeNone", &Toggle::SetOptionCanBeNone);
    r.Setter("activeSprite", &Toggle::SetActiveSprite);
    r.Field("onChange", &Toggle::onChange);
  });
  ComponentRegistry::Register<Slider>("Slider", [](TypeBuilder<Slider>& r) {
    r.Setter("foreground", &Slider::SetForeground);
    r.Setter("background", &Slider::SetBackground);
    r.Setter("thumb", &Slider::SetThumb);
    r.Setter("value", &Slider::SetValue);
    r.Field("onChange", &Slider::onChange);
  });
  ComponentRegistry::Register<TextField>("TextField", [](TypeBuilder<TextField>& r) {
    r.Field("characterLimit", &TextField::characterLimit);
    r.Field("allowedCharacters", &TextField::allowedCharacters);
    r.Field("upperCase", &TextField::upperCase);
    r.Setter("prompt", &TextField::SetPrompt);
  });
  ComponentRegistry::Register<ScrollView>("ScrollView", [](TypeBuilder<ScrollView>& r) {
    r.Field("dragThreshold", &ScrollView::dragThreshold);
    r.Field("dampen", &ScrollView::dampen);
    r.Field("springStrength", &ScrollView::springStrength);
    r.Field("restrictWithinPanel", &ScrollView::restrictWithinPanel);
    r.Method("ResetPosition", &ScrollView::ResetPosition);
  });
  ComponentRegistry::Register<ReuseGrid>("ReuseGrid", [](TypeBuilder<ReuseGrid>& r) {
    r.Setter("cellTemplate", &ReuseGrid::SetCellTemplate);
    r.Setter("cellWidth", &ReuseGrid::SetCellWidth);
    r.Setter("cellHeight", &ReuseGrid::SetCellHeight);
    r.Method("RefreshAll", &ReuseGrid::RefreshAll);
    r.Method("Resize", &ReuseGrid::Resize);
  });
  ComponentRegistry::Register<Tweener>("Tweener", [](TypeBuilder<Tweener>& r) {
    r.Field("duration", &Tweener::duration);
    r.Field("delay", &Tweener::delay);
    r.Field("method", &Tweener::method);
    r.Field("style", &Tweener::style);
    r.Field("timeBase", &Tweener::timeBase);
    r.Field("curve", &Tweener::curve);
    r.Field("group", &Tweener::tweenGroup);
    r.Field("onFinished", &Tweener::onFinished);
    r.Method("PlayForward", &Tweener::PlayForward);
    r.Method("PlayReverse", &Tweener::PlayReverse);
    r.Method("ResetToBeginning", &Tweener::ResetToBeginning);
  });
  ComponentRegistry::Register<TweenPosition>("TweenPosition", [](TypeBuilder<TweenPosition>& r) {
    Tween(r);
    r.Field("worldSpace", &TweenPosition::worldSpace);
  });
  ComponentRegistry::Register<TweenRotation>("TweenRotation", [](TypeBuilder<TweenRotation>& r) { Tween(r); });
  ComponentRegistry::Register<TweenScale>("TweenScale", [](TypeBuilder<TweenScale>& r) { Tween(r); });
  ComponentRegistry::Register<TweenAlpha>("TweenAlpha", [](TypeBuilder<TweenAlpha>& r) { Tween(r); });
}

}  // namespace engine::ui
