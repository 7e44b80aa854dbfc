#pragma once
// The window backend's fonts through SDL_ttf: each font resource opened once per pixel
// size with the CJK fallback beside it. Text is split into runs by which of the two
// has the glyphs, and measured as it is drawn; this is also the layout's text measurer.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFonts : public TextMeasurer {
 public:
  // One font at one size; id tells cached renderings of different fonts apart.
  struct Face {
    TTF_Font* font = nullptr;
    int id = 0;
    int ascent = 0;
  };
  // The game font and its fallback at one size (either may be missing).
  struct Pair {
    Face face[2];
    int height = 0;  // glyph box height (ascent + descent), from the game font when it exists
  };
  struct Run {
    std::string text;
    int face = 0;  // 0: the game font, 1: the fallback
  };

  SdlFonts();  // starts SDL_ttf; ok() tells whether it could
  ~SdlFonts() override;
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;
  bool ok() const { return m_ok; }

  // The pair stays valid until ForgetIfMany.
  const Pair& Open(const std::string& resource, int pixelSize);
  // Closes every font when many sizes are open (a window resized through many scales);
  // call between frames, never while a Pair is in use.
  void ForgetIfMany();
  // Runs of text in the font that has their glyphs; spaces stay in the run they are in.
  std::vector<Run> Split(std::string_view utf8, const Pair& pair) const;
  // True when one of the pair has a glyph for every character of the text.
  bool Covers(std::string_view utf8, const Pair& pair) const;
  // Width in pixels of one run in a style (TTF_STYLE_* flags). Remembered: shaping a
  // run costs far more than looking it up, and labels show the same runs every frame.
  int Width(const Face& face, const std::string& text, int style) const;

  // TextMeasurer: view units at the design size (codes removed first). A line is as high
  // as the font size, as in the layout's approximate metrics, so both break alike.
  Vec2 MeasureLine(const std::string& utf8, const std::string& font, int fontSize) override;

 private:
  Face OpenFace(const std::string& file, int pixelSize);
  void CloseAll();
  int FaceFor(char32_t cp, const Pair& pair, int current) const;

  bool m_ok = false;
  int m_nextId = 1;
  std::map<std::pair<std::string, int>, Pair> m_pairs;  // (resource, size)
  std::map<std::pair<std::string, int>, Face> m_faces;  // (file, size)
  std::map<std::string, std::string> m_files;           // resource -> file ("" none)
  std::string m_fallbackFile;
  mutable std::unordered_map<std::string, int> m_widths;  // "id:style:text"
};

}  // namespace engine
