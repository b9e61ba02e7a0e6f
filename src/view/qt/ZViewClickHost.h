#pragma once

#include "view/core/ZMapClickHost.h"

class CZovraneView;
class ZPrompter;

/// What a map press does outside the document, as the map view provides
/// it: the status text and the deployment form's reset through the view's
/// hooks, messages and the victory dialog through the prompter, repaints
/// through the view.
class ZViewClickHost : public ZMapClickHost {
public:
    ZViewClickHost(CZovraneView& view, ZPrompter& prompter) : m_view(view), m_prompter(prompter) {}

    void ShowTileSelected(int cell, int x, int y) override;
    void RunVictoryDialog(std::string& name, unsigned& points) override;
    void ShowMessage(const std::string& text, int type) override;
    void ResetDeployForm() override;
    void RequestRepaint() override;

private:
    CZovraneView& m_view;
    ZPrompter& m_prompter;
};
