#include "engine/backend/sdl/sdl_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/backend/sdl/font_files.h"
#include "engine/core/log.h"
#include "engine/render/text_markup.h"
#include "engine/render/utf8.h"

namespace engine {

namespace {
constexpr int kMaxPixelSize = 512;
constexpr size_t kMaxRememberedWidths = 16384;  // then forget them all and start again
constexpr size_t kMaxOpenFaces = 64;

bool IsSpaceOrControl(char32_t cp) { return cp <= 0x20 || cp == 0x3000 || (cp >= 0x7F && cp < 0xA0); }
}  // namespace

SdlFonts::SdlFonts() {
  m_ok = TTF_Init() == 0;
  if (!m_ok) {
    log::Warning(std::string("text cannot be drawn: ") + TTF_GetError());
    return;
  }
  if (auto fallback = FontFiles::CjkFallback()) m_fallbackFile = *fallback;
  else log::Warning("no CJK font installed (fonts-noto-cjk): kana and Chinese characters will be missing");
}

SdlFonts::~SdlFonts() {
  CloseAll();
  if (m_ok) TTF_Quit();
}

void SdlFonts::CloseAll() {
  for (auto& [key, face] : m_faces)
    if (face.font) TTF_CloseFont(face.font);
  m_faces.clear();
  m_pairs.clear();
}

void SdlFonts::ForgetIfMany() {
  // Ids are never reused, so cached widths and renderings of closed fonts are just unused.
  if (m_faces.size() > kMaxOpenFaces) CloseAll();
}

SdlFonts::Face SdlFonts::OpenFace(const std::string& file, int pixelSize) {
  if (file.empty()) return {};
  auto [it, added] = m_faces.try_emplace({file, pixelSize});
  if (!added) return it->second;
  // Face 0 of a collection: the CJK collections hold every glyph in each face.
  if (TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixelSize, 0)) {
    it->second = Face{f, m_nextId++, TTF_FontAscent(f)};
  } else {
    log::Warning("cannot open the font " + file + ": " + TTF_GetError());
  }
  return it->second;
}

const SdlFonts::Pair& SdlFonts::Open(const std::string& resource, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const std::string& name = resource.empty() ? std::string(FontFiles::kDefaultFont) : resource;
  auto [it, added] = m_pairs.try_emplace({name, pixelSize});
  if (!added || !m_ok) return it->second;
  auto file = m_files.find(name);
  if (file == m_files.end()) {
    auto resolved = FontFiles::Resolve(name);
    if (!resolved && name != FontFiles::kDefaultFont) resolved = FontFiles::Resolve(FontFiles::kDefaultFont);
    if (!resolved) log::Warning("font not found: " + name + " (install fonts-nanum); using the fallback font");
    file = m_files.emplace(name, resolved.value_or("")).first;
  }
  Pair& pair = it->second;
  pair.face[0] = OpenFace(file->second, pixelSize);
  pair.face[1] = OpenFace(m_fallbackFile, pixelSize);
  const Face& lines = pair.face[0].font ? pair.face[0] : pair.face[1];
  pair.height = lines.font ? TTF_FontHeight(lines.font) : pixelSize;
  return pair;
}

int SdlFonts::FaceFor(char32_t cp, const Pair& pair, int current) const {
  if (IsSpaceOrControl(cp) && pair.face[current].font) return current;
  if (pair.face[0].font && TTF_GlyphIsProvided32(pair.face[0].font, cp)) return 0;
  if (pair.face[1].font && TTF_GlyphIsProvided32(pair.face[1].font, cp)) return 1;
  return pair.face[0].font ? 0 : 1;  // neither has it: the game font's missing-glyph box
}

std::vector<SdlFonts::Run> SdlFonts::Split(std::string_view s, const Pair& pair) const {
  std::vector<Run> runs;
  int current = pair.face[0].font ? 0 : 1;
  for (size_t i = 0; i < s.size();) {
    const size_t begin = i;
    const int face = FaceFor(NextCodePoint(s, i), pair, current);
    if (runs.empty() || face != runs.back().face) runs.push_back({"", face});
    runs.back().text.append(s.substr(begin, i - begin));
    current = face;
  }
  return runs;
}

bool SdlFonts::Covers(std::string_view s, const Pair& pair) const {
  for (size_t i = 0; i < s.size();) {
    const char32_t cp = NextCodePoint(s, i);
    if (IsSpaceOrControl(cp)) continue;
    const bool has = (pair.face[0].font && TTF_GlyphIsProvided32(pair.face[0].font, cp)) ||
                     (pair.face[1].font && TTF_GlyphIsProvided32(pair.face[1].font, cp));
    if (!has) return false;
  }
  return true;
}

int SdlFonts::Width(const Face& face, const std::string& text, int style) const {
  if (!face.font || text.empty()) return 0;
  std::string key = std::to_string(face.id) + ':' + std::to_string(style) + ':' + text;
  if (auto it = m_widths.find(key); it != m_widths.end()) return it->second;
  if (style) TTF_SetFontStyle(face.font, style);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face.font, text.c_str(), &w, &h) != 0) w = 0;
  if (style) TTF_SetFontStyle(face.font, TTF_STYLE_NORMAL);
  if (m_widths.size() >= kMaxRememberedWidths) m_widths.clear();
  m_widths.emplace(std::move(key), w);
  return w;
}

Vec2 SdlFonts::MeasureLine(const std::string& utf8, const std::string& font, int fontSize) {
  const Pair& pair = Open(font, fontSize);
  const std::string plain = utf8.find('[') == std::string::npos ? utf8 : StripMarkup(utf8);
  int width = 0;
  for (const Run& run : Split(plain, pair)) width += Width(pair.face[run.face], run.text, TTF_STYLE_NORMAL);
  return {static_cast<float>(width), static_cast<float>(std::clamp(fontSize, 1, kMaxPixelSize))};
}

}  // namespace engine
