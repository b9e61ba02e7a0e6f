/*
 * Gathers the check's input from the document, with the two text fields converted from UTF-8 to
 * Windows-1252.
 */
#include "ZDocCheckInput.h"

#include "doc/ZWindows1252.h"
#include "doc/ZovraneDoc.h"

ZCheckInput CheckInputOf(const CZovraneDoc& doc)
{
    ZCheckInput input;
    input.zoneOn = doc.m_zoneOn;
    input.scenarioName = ZWindows1252::FromUtf8(doc.m_strNameText);
    input.scenarioMap = ZWindows1252::FromUtf8(doc.m_strMapNameText);
    input.mapLoaded = doc.m_szMapLoaded.Str();
    return input;
}
