#pragma once

#include "doc/ZZoneSwitches.h"

#include <string>

/// What the deployment check needs besides the document's tables: the
/// state that in the editor lives in the scenario form, not the document.
///
/// Which zones are switched on is the form's zone boxes in the editor (US 1
/// and GE 1 always on, US 2 to 4 and GE 2 to 4 by boxes 1024 to 1026 and
/// 1032 to 1034); the document cannot tell it, because switching a zone
/// off keeps its corner texts. A scenario file tells it by its zone lines:
/// see CheckInputFromScenarioFile (scenario/core/ZScenarioCheckInput.h).
struct ZCheckInput {
    ZZoneSwitches zoneOn = kDefaultZoneSwitches;
    /// The scenario's name as it will be saved (the name field in the
    /// editor); empty means it is saved without a name.
    std::string scenarioName;
    /// The map name the scenario names, and the loaded map's file name.
    /// They are compared only when both are given (not empty).
    std::string scenarioMap;
    std::string mapLoaded;
};
