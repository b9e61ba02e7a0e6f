#pragma once

#include "form/qt/ZDialogTemplate.h"

class QCheckBox;
class QLabel;
class ZBackgroundPicture;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

/// The controls of the scenario form, built at their places on the form
/// (the template's dialog units converted to pixels) in tab order, over the
/// background picture and its labels. The form owns the widgets through
/// Qt's parent tree; this only keeps pointers to them.
class ZScenarioFormLayout {
public:
    /// Size of the form in pixels: 102 x 293 dialog units (153 x 476).
    static constexpr int kWidth = ZDialogTemplate::FromUnits(0, 0, 102, 293).width();
    static constexpr int kHeight = ZDialogTemplate::FromUnits(0, 0, 102, 293).height();

    /// Creates every control as a child of form.
    void Build(QWidget* form);

    ZBackgroundPicture* m_pBackground = nullptr;
    QPushButton* m_pOpenButton = nullptr;     // 1000
    QPushButton* m_pSaveButton = nullptr;     // 1010
    QLineEdit* m_pNameEdit = nullptr;         // 1041
    QLineEdit* m_pNumberEdit = nullptr;       // 1039
    QLineEdit* m_pMapNameEdit = nullptr;      // 1040
    QPushButton* m_pLoadMapButton = nullptr;  // 1043
    QCheckBox* m_pZoneBox[8] = {};            // 1023..1026 (US 1..4), 1031..1034 (GE 1..4)
    QListWidget* m_pZoneList = nullptr;       // 1094
    QListWidget* m_pFlagList = nullptr;       // 1095
    QLineEdit* m_pFlagsLeftEdit = nullptr;    // 1045
    QLineEdit* m_pFlagsPlacedEdit = nullptr;  // 1046
    QPushButton* m_pNamePointsButton = nullptr; // 1006

private:
    void BuildLabels(QWidget* form);
};
