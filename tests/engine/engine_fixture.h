#pragma once
// A headless engine for one test, on the virtual clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/engine.h"

namespace qbtest {

class EngineTest : public ::testing::Test {
 public:
  void SetUp() override {
    auto b = std::make_unique<engine::HeadlessBackend>();
    backend = b.get();
    eng = std::make_unique<engine::Engine>(std::move(b));
  }
  void TearDown() override { eng.reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng->RunFrame();
  }

  engine::HeadlessBackend* backend = nullptr;
  std::unique_ptr<engine::Engine> eng;
};

}  // namespace qbtest
