#pragma once

#include "doc/ZovraneDoc.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

/// The editor's whole state as the undo tests compare it: the document, and
/// what the two forms' controls show, so that a form not following the
/// document after an undo fails the comparison as a document not put back
/// does.
struct EditorState {
    std::shared_ptr<const CZovraneDoc> doc; ///< as the edit history copies it
    std::vector<std::string> shown;

    bool operator==(const EditorState& other) const
    {
        return (doc == other.doc || (doc && other.doc && *doc == *other.doc)) && shown == other.shown;
    }

    /// What deployForm and scenarioForm show: the zone boxes, the zone
    /// entries and the five edits; the section and YES/NO boxes, the value,
    /// the slot entries with the selection and the option buttons.
    static std::vector<std::string> Shown(const QWidget& deployForm, const QWidget& scenarioForm)
    {
        std::vector<std::string> shown;
        const auto text = [&](const QWidget& form, const char* name) {
            shown.push_back(name + (": " + form.findChild<QLineEdit*>(QLatin1String(name))->text().toStdString()));
        };
        const auto checked = [&](const QWidget& form, const char* name) {
            shown.push_back(name + std::string(form.findChild<QAbstractButton*>(QLatin1String(name))->isChecked()
                                                   ? " on" : " off"));
        };
        const auto list = [&](const QWidget& form, const char* name) {
            const auto* entries = form.findChild<QListWidget*>(QLatin1String(name));
            for (int i = 0; i < entries->count(); ++i)
                shown.push_back(name + (": " + entries->item(i)->text().toStdString())
                                + (entries->item(i)->isSelected() ? " (selected)" : ""));
        };
        for (const char* box : {"us2Box", "us3Box", "us4Box", "ge2Box", "ge3Box", "ge4Box"})
            checked(scenarioForm, box);
        list(scenarioForm, "zoneList");
        for (const char* edit : {"nameEdit", "numberEdit", "mapNameEdit", "flagsLeftEdit", "flagsPlacedEdit"})
            text(scenarioForm, edit);
        for (const char* combo : {"sectionCombo", "yesNoCombo"})
            shown.push_back(combo
                            + (": " + std::to_string(deployForm.findChild<QComboBox*>(QLatin1String(combo))->currentIndex())));
        text(deployForm, "valueEdit");
        list(deployForm, "slotList");
        for (const char* button : {"insertButton", "deleteButton", "placeButton", "doNothingButton", "showOneButton"})
            checked(deployForm, button);
        return shown;
    }
};
