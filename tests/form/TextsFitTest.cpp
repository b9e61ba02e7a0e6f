// Every text of every control of the two forms and the three dialogs
// fits the room its control gives it at the template's converted size: the
// list and combo entries (each one, as any can be shown), the buttons, the
// labels, the edits' own texts and the dialogs' captions. The room is asked
// of the style (the combo box's field beside its arrow, the list's item text
// rectangle, the button's contents less its margin), never guessed.
#include "ScriptedPrompter.h"
#include "app/CAboutDlg.h"
#include "deploy/qt/ZDeployForm.h"
#include "doc/ZovraneDoc.h"
#include "scenario/qt/ZPointsDlg.h"
#include "scenario/qt/ZScenarioForm.h"
#include "scenario/qt/ZVictoryDlg.h"
#include "ui/qt/ZDocument.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// QLineEdit keeps this many pixels between its contents rectangle and its
// text on each side (its private horizontal margin).
constexpr int kLineEditMargin = 2;

/// Collects the texts that do not fit, each with where it stands, what it
/// needs and the room it has.
class FitCheck {
public:
    void Text(const QWidget* control, const QString& text, const QFont& font, int room)
    {
        const int need = QFontMetrics(font).horizontalAdvance(text);
        ++m_nChecked;
        if (need > room)
            m_misfits << QStringLiteral("%1 \"%2\": needs %3 pixels, has %4")
                             .arg(control->objectName(), text)
                             .arg(need)
                             .arg(room);
    }

    /// Every visible control under top.
    void Controls(QWidget* top)
    {
        for (QWidget* control : top->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(top))
                continue;
            if (auto* combo = qobject_cast<QComboBox*>(control))
                Combo(combo);
            else if (auto* list = qobject_cast<QListWidget*>(control))
                List(list, list);
            else if (auto* button = qobject_cast<QPushButton*>(control))
                Button(button);
            else if (auto* label = qobject_cast<QLabel*>(control))
                Label(label);
            else if (auto* edit = qobject_cast<QLineEdit*>(control))
                Edit(edit, edit->text());
        }
    }

    /// An edit's text, given here for texts it shows at other times.
    void Edit(QLineEdit* edit, const QString& text)
    {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        Text(edit, text, edit->font(),
             contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin);
    }

    /// The caption in a title bar as wide as the dialog, with the boxes its
    /// window flags ask for (none when they ask for no title bar).
    void Caption(QDialog* dialog)
    {
        if (!(dialog->windowFlags() & Qt::WindowTitleHint))
            return;
        QStyleOptionTitleBar option;
        option.initFrom(dialog);
        option.text = dialog->windowTitle();
        option.titleBarFlags = dialog->windowFlags();
        option.titleBarState = Qt::WindowActive;
        const int height = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, dialog);
        option.rect = QRect(0, 0, dialog->width(), height);
        const QRect label =
            dialog->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, dialog);
        QFont font = dialog->font();
        font.setBold(true);
        Text(dialog, option.text, font, label.width());
    }

    int Checked() const { return m_nChecked; }
    const QStringList& Misfits() const { return m_misfits; }

private:
    /// Each entry in the closed box beside the arrow (its trailing blanks
    /// show nothing there), and in full in the opened list.
    void Combo(QComboBox* combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = combo->rect();
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // The label is drawn one pixel in from each side of the field.
        for (int i = 0; i < combo->count(); ++i)
            Text(combo, combo->itemText(i).trimmed(), combo->font(), field.width() - 2);
        combo->showPopup();
        List(combo->view(), combo);
        combo->hidePopup();
    }

    /// Each entry in its item's text rectangle, less the margin the item
    /// view keeps each side of the text.
    void List(QAbstractItemView* view, QWidget* owner)
    {
        const QAbstractItemModel* model = view->model();
        QStyle* style = view->style();
        const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            option.rect = view->visualRect(index);
            option.text = index.data().toString();
            option.font = view->font();
            option.features = QStyleOptionViewItem::HasDisplay;
            const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
            Text(owner, option.text, view->font(), text.width() - 2 * textMargin);
        }
    }

    void Button(QPushButton* button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        option.text = button->text();
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        QStyle* style = button->style();
        const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        // "&&" shows as "&"; a single "&" marks the mnemonic and shows nothing.
        QString shown = button->text();
        shown.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        shown.replace(QChar(0x01), QLatin1Char('&'));
        Text(button, shown, button->font(), contents.width() - margin);
    }

    void Label(QLabel* label)
    {
        if (label->text().isEmpty())
            return;
        Text(label, label->text(), label->font(), label->contentsRect().width() - 2 * label->margin());
    }

    int m_nChecked = 0;
    QStringList m_misfits;
};

std::string Report(const FitCheck& check)
{
    return check.Misfits().join(QLatin1Char('\n')).toStdString();
}
} // namespace

class TextsFit : public ::testing::Test {
protected:
    std::unique_ptr<CZovraneDoc> m_pDoc = std::make_unique<CZovraneDoc>();
    ZDocument m_document{*m_pDoc};
    ScriptedPrompter m_prompter;
};

TEST_F(TextsFit, DeploymentForm)
{
    ZDeployForm form(m_document, m_prompter);
    form.OnInitialUpdate();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Every unit type in the slot list too, as inserting shows it there.
    auto* slotList = form.findChild<QListWidget*>(QStringLiteral("slotList"));
    auto* types = form.findChild<QComboBox*>(QStringLiteral("typeCombo"));
    ASSERT_TRUE(slotList && types);
    for (int i = 0; i < types->count(); ++i)
        slotList->item(i)->setText(types->itemText(i));

    FitCheck check;
    check.Controls(&form);
    EXPECT_GT(check.Checked(), 40);
    EXPECT_TRUE(check.Misfits().isEmpty()) << Report(check);
}

TEST_F(TextsFit, ScenarioForm)
{
    ZScenarioForm form(m_document, m_prompter);
    form.OnInitialUpdate();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Every zone switched on, so that the list holds all eight names.
    auto* zones = form.findChild<QListWidget*>(QStringLiteral("zoneList"));
    ASSERT_TRUE(zones);
    const char* const kOn[] = {"DEPLOY US 2", "DEPLOY US 3", "DEPLOY US 4", "DEPLOY GE 2", "DEPLOY GE 3",
                               "DEPLOY GE 4"};
    const int kRows[] = {1, 2, 3, 5, 6, 7};
    for (int i = 0; i < 6; ++i)
        zones->item(kRows[i])->setText(QString::fromLatin1(kOn[i]));

    FitCheck check;
    check.Controls(&form);
    // The widest texts the fields hold: a three-digit number, 15 flags.
    check.Edit(form.findChild<QLineEdit*>(QStringLiteral("numberEdit")), QStringLiteral("999"));
    check.Edit(form.findChild<QLineEdit*>(QStringLiteral("flagsLeftEdit")), QStringLiteral("15"));
    check.Edit(form.findChild<QLineEdit*>(QStringLiteral("flagsPlacedEdit")), QStringLiteral("15"));
    EXPECT_GT(check.Checked(), 20);
    EXPECT_TRUE(check.Misfits().isEmpty()) << Report(check);
}

TEST_F(TextsFit, Dialogs)
{
    ZVictoryDlg victory(m_prompter);
    victory.m_nPoints = 100;
    ZPointsDlg points(m_prompter);
    points.LoadVictories(*m_pDoc);
    for (unsigned& value : points.m_nPoints)
        value = 100;
    CAboutDlg about;
    for (QDialog* dialog : {static_cast<QDialog*>(&victory), static_cast<QDialog*>(&points),
                            static_cast<QDialog*>(&about)}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        FitCheck check;
        check.Controls(dialog);
        check.Caption(dialog);
        EXPECT_GE(check.Checked(), 2) << "the title or the OK button was not found";
        EXPECT_TRUE(check.Misfits().isEmpty()) << Report(check);
        dialog->hide();
    }
}
