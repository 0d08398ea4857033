#pragma once
// A clipboard in memory for the engine's tests.
#include <optional>
#include <string>

#include "calculator/core/calculator_panel.h"

struct FakeClipboard : calculator::CalcClipboard {
    std::optional<std::string> content;
    bool hasText() override { return content.has_value(); }
    std::string text() override { return content.value_or(""); }
    void setText(const std::string& text) override { content = text; }
};
