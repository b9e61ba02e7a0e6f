#pragma once

#include "ZScenarioFormOps.h"

/// Form operations for a reader with no form (the command-line renderer,
/// benchmarks): every form update and message goes nowhere.
class ZSilentFormOps : public ZScenarioFormOps {
public:
    void ShowText(int, const std::string&) override {}
    void SetCheck(int, bool) override {}
    void SetZoneEntry(int, const std::string&) override {}
    void RequestRepaint() override {}
    void ShowMessage(const std::string&, ZMessageType) override {}
};
