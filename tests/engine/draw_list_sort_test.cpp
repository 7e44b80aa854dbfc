// The draw list's order: by render queue, panel depth, widget depth and listing order,
// commands with equal keys kept as listed, every command whole after the sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

using engine::DrawCommand;
using engine::DrawList;

namespace {

std::vector<std::string> Names(const std::vector<DrawCommand>& commands) {
  std::vector<std::string> out;
  for (const DrawCommand& c : commands) out.push_back(c.sprite + "/" + c.text);
  return out;
}

TEST(DrawListSort, MatchesAStableSortOfWholeCommands) {
  struct Case {
    const char* name;
    int count;
    int keyRange;  // 1: every key equal; larger: fewer ties
    bool reversed;
  };
  const Case cases[] = {
      {"empty", 0, 4, false},         {"one", 1, 4, false},           {"all equal", 40, 1, false},
      {"already in order", 60, 0, false}, {"reversed", 60, 0, true}, {"random with ties", 500, 3, false},
      {"random, few ties", 500, 1000, false},
  };
  std::mt19937 rng(7);
  for (const Case& c : cases) {
    DrawList list;
    for (int i = 0; i < c.count; ++i) {
      DrawCommand cmd;
      if (c.keyRange == 0) {
        const int v = c.reversed ? c.count - i : i;
        cmd.renderQueue = 3000 + v / 20;
        cmd.panelDepth = v / 5;
        cmd.widgetDepth = v;
      } else {
        std::uniform_int_distribution<int> key(0, c.keyRange - 1);
        cmd.renderQueue = 3000 + key(rng);
        cmd.panelDepth = key(rng);
        cmd.widgetDepth = key(rng);
      }
      cmd.sprite = "sprite-" + std::to_string(i);
      cmd.text = std::string(static_cast<size_t>(i % 40), 'x');  // past the short-string size too
      list.Add(cmd);
    }
    // A listing order given twice (a command edited through commands()) falls back on the
    // place in the list.
    if (c.count > 10) list.commands()[7].order = list.commands()[3].order;

    std::vector<DrawCommand> expected = list.commands();
    std::stable_sort(expected.begin(), expected.end(), [](const DrawCommand& a, const DrawCommand& b) {
      if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
      if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
      if (a.widgetDepth != b.widgetDepth) return a.widgetDepth < b.widgetDepth;
      return a.order < b.order;
    });
    list.Sort();
    EXPECT_EQ(Names(list.commands()), Names(expected)) << c.name;
    // Sorting a sorted list leaves it as it is.
    list.Sort();
    EXPECT_EQ(Names(list.commands()), Names(expected)) << c.name << ", sorted again";
  }
}

}  // namespace
