/*
 * Passes each request of a map press straight on and keeps no state of its own between calls.
 */
#include "ZViewClickHost.h"

#include "ui/core/ZPrompter.h"
#include "view/qt/CZovraneView.h"

void ZViewClickHost::ShowTileSelected(int cell, int x, int y)
{
    // An unset hook simply drops the request.
    if (m_view.m_onTileSelected)
        m_view.m_onTileSelected(cell, x, y);
}

void ZViewClickHost::RunVictoryDialog(std::string& name, unsigned& points)
{
    // The result is not needed: on Cancel name and points keep their presets.
    m_prompter.EditVictory(name, points);
}

void ZViewClickHost::ShowMessage(const std::string& text, int type)
{
    m_prompter.ShowMessage(text, type);
}

void ZViewClickHost::ResetDeployForm()
{
    if (m_view.m_onResetDeployForm)
        m_view.m_onResetDeployForm();
}

void ZViewClickHost::RequestRepaint()
{
    // The view also brings hover text, cursor and placement prompt up to date here.
    m_view.RequestRepaint();
}
