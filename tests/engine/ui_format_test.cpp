#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/format.h"

namespace {

using engine::ui::Format;

TEST(UiFormat, CompositeItemsAsTheGameUsesThem) {
  struct Case {
    std::string got, want;
  };
  const std::vector<Case> cases = {
      {Format("{0:#,##0}", 1234567), "1,234,567"},
      {Format("{0:#,##0}", int64_t{-9876543210}), "-9,876,543,210"},
      {Format("{0:#,##0}", 0), "0"},
      {Format("{0:#,##0}", 999), "999"},
      {Format("{0:#,##0}", 2.5f), "3"},  // half away from zero
      {Format("{0:#,##0}", -2.5), "-3"},
      {Format("{0:#,##0}", 1234.49), "1,234"},
      {Format("{0:#,##0}", -0.4), "0"},
      {Format("{0:#,##0}", 16777217.0f), "16,777,220"},  // a float keeps 7 digits
      {Format("{0:0.00}", 3.14159f), "3.14"},
      {Format("{0:0.00}", 2.005), "2.01"},
      {Format("{0:0.00}", 7), "7.00"},
      {Format("{0:0.0}", 0.05f), "0.1"},
      {Format("{0:#,##0.0#}", 1234.5), "1,234.5"},
      {Format("{0:d2}:{1:d2}", 5, 7), "05:07"},
      {Format("{0:d2}:{1:d2}:{2:d2}", 1, 2, 30), "01:02:30"},
      {Format("{0:D3}", -7), "-007"},
      {Format("{0:d2}", 123), "123"},
      {Format("{0}%", 15), "15%"},
      {Format("{0:#,##0}%", 12.5f), "13%"},
      {Format("{0:0%}", 0.25), "25%"},
      {Format("{0}", 1.5f), "1.5"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 1.0f / 3.0f), "0.3333333"},
      {Format("{0}", 123456789.0f), "1.234568E+08"},
      {Format("{0}", 0.00001f), "1E-05"},
      {Format("{0}", 0.0001), "0.0001"},
      {Format("{0}", 2.0 / 3.0), "0.666666666666667"},
      {Format("{0}", -42), "-42"},
      {Format("{0}", uint64_t{18446744073709551615ull}), "18446744073709551615"},
      {Format("{0}", std::string("text")), "text"},
      {Format("{0} {1}", "a", true), "a True"},
      {Format("{0:N0}", 1234.5), "1,235"},
      {Format("{0:N2}", 1234.5), "1,234.50"},
      {Format("{0:F1}", 2.25), "2.3"},
      {Format("{0:X}", 255), "FF"},
      {Format("{0,5}|{1,-4}|", 42, "ab"), "   42|ab  |"},
      {Format("{{{0}}}", 1), "{1}"},
      {Format("LV. {0} -> {1}", 9, 10), "LV. 9 -> 10"},
      // Not an item of this call: printed as it stands.
      {Format("{1} and {0}", "x"), "{1} and x"},
      {Format("{a} {0", 1), "{a} {0"},
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

}  // namespace
