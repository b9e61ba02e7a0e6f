#pragma once

#include "view/core/ZMapClickHost.h"

#include <deque>
#include <string>
#include <vector>

/// Records every call of the click handling in order, as short lines
/// ("status 55 310 130", "victory Hill 40", "message <text> 0", "reset",
/// "repaint"), and answers the victory dialog from a script (an unscripted
/// dialog is cancelled).
class ScriptedClickHost : public ZMapClickHost {
public:
    struct VictoryAnswer {
        bool ok;
        std::string name;
        unsigned points;
    };

    void ShowTileSelected(int cell, int x, int y) override
    {
        m_log.push_back("status " + std::to_string(cell) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void RunVictoryDialog(std::string& name, unsigned& points) override
    {
        m_log.push_back("victory " + name + " " + std::to_string(points));
        if (m_answers.empty())
            return;
        const VictoryAnswer answer = m_answers.front();
        m_answers.pop_front();
        if (answer.ok) {
            name = answer.name;
            points = answer.points;
        }
    }
    void ShowMessage(const std::string& text, ZMessageType type) override
    {
        m_log.push_back("message " + text + " " + std::to_string(type));
    }
    void ResetDeployForm() override { m_log.push_back("reset"); }
    void RequestRepaint() override { m_log.push_back("repaint"); }

    void Answer(bool ok, std::string name = {}, unsigned points = 0) { m_answers.push_back({ok, std::move(name), points}); }

    std::vector<std::string> m_log;

private:
    std::deque<VictoryAnswer> m_answers;
};
