/*
 * Resets the document's record first, then shows the texts from it, so the form gets the values
 * after the reset, not the old ones.
 */
#include "ZScenarioFormOps.h"

#include "doc/ZovraneDoc.h"
#include "scenario/core/ZScenarioIds.h"

void ResetScenario(CZovraneDoc& doc, ZScenarioFormOps& form)
{
    using namespace ZScenarioIds;
    doc.ResetScenarioRecord();
    form.ShowText(kNameEdit, doc.m_strScenarioName);
    form.ShowText(kNumberEdit, doc.m_szScenarioNumber.Str());
    form.ShowText(kFlagsLeftEdit, doc.m_szFlagsLeft.Str());
    form.ShowText(kFlagsPlacedEdit, doc.m_szFlagsPlaced.Str());
    form.RequestRepaint();
}
