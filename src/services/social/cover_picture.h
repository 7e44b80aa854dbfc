#pragma once
// The cover picture of a cloud snapshot: 24-bit RGB pixels encoded as PNG. Runs of equal
// bytes are compressed, so a blank or flat screen stays small.
#include <cstdint>
#include <vector>

namespace OrvSocial {

// rgb holds width * height * 3 bytes, rows top to bottom; empty when the sizes do not fit.
std::vector<uint8_t> EncodePngRgb(int width, int height, const std::vector<uint8_t>& rgb);

// A black picture of that size, what the screen shows where nothing is drawn (headless).
std::vector<uint8_t> BlankPngRgb(int width, int height);

}  // namespace OrvSocial
