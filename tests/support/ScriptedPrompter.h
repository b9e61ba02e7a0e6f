#pragma once

#include "ui/core/ZPrompter.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A prompter whose answers are scripted up front and whose questions are
/// recorded, so tests never block in a modal loop. An unscripted file
/// dialog answers Cancel; an unscripted victory dialog answers Cancel; an
/// unscripted question gets its escape answer.
class ScriptedPrompter : public ZPrompter {
public:
    struct Message {
        std::string text;
        int type;
    };
    struct VictoryAnswer {
        bool ok;
        std::string name;
        unsigned points;
    };

    void ShowMessage(const std::string& text, ZMessageType type) override { m_messages.push_back({text, type}); }

    std::optional<std::string> OpenFileName(const ZFileDialogSpec& spec) override
    {
        m_openSpecs.push_back(spec);
        return Next(m_openAnswers);
    }
    std::optional<std::string> SaveFileName(const ZFileDialogSpec& spec) override
    {
        m_saveSpecs.push_back(spec);
        return Next(m_saveAnswers);
    }
    bool EditVictory(std::string& name, unsigned& points) override
    {
        m_victoryPresets.emplace_back(name, points);
        if (m_victoryDialog)
            return m_victoryDialog(name, points);
        if (m_victoryAnswers.empty())
            return false;
        VictoryAnswer answer = m_victoryAnswers.front();
        m_victoryAnswers.pop_front();
        if (answer.ok) {
            name = answer.name;
            points = answer.points;
        }
        return answer.ok;
    }

    ZAnswer Ask(const ZQuestionSpec& spec) override
    {
        m_questions.push_back(spec);
        if (m_answers.empty())
            return spec.escapeAnswer;
        const ZAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    /// Scripts the next open dialog: a path, or std::nullopt for Cancel.
    void AnswerOpen(std::optional<std::string> path) { m_openAnswers.push_back(std::move(path)); }
    void AnswerSave(std::optional<std::string> path) { m_saveAnswers.push_back(std::move(path)); }
    void AnswerVictory(bool ok, std::string name = {}, unsigned points = 0)
    {
        m_victoryAnswers.push_back({ok, std::move(name), points});
    }

    /// Scripts the answer to the next question.
    void AnswerQuestion(ZAnswer answer) { m_answers.push_back(answer); }

    std::vector<Message> m_messages;
    std::vector<ZQuestionSpec> m_questions;
    std::vector<ZFileDialogSpec> m_openSpecs;
    std::vector<ZFileDialogSpec> m_saveSpecs;
    std::vector<std::pair<std::string, unsigned>> m_victoryPresets;
    /// When set, the victory dialogs go to it (a test that runs the real
    /// dialog) instead of the scripted answers.
    std::function<bool(std::string&, unsigned&)> m_victoryDialog;

private:
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& answers)
    {
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<std::string>> m_openAnswers;
    std::deque<std::optional<std::string>> m_saveAnswers;
    std::deque<VictoryAnswer> m_victoryAnswers;
    std::deque<ZAnswer> m_answers;
};
