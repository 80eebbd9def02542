#pragma once

#include "core/screens/MainMenu.h"
#include "platform/ui/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace kovrel {

// A label that reports clicks and double clicks.
class MenuLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// The keyboard-driven main menu: a main list of sections and one list per section.
class MainMenuFrm : public Form {
    Q_OBJECT
public:
    explicit MainMenuFrm(QWidget* parent = nullptr);
    ~MainMenuFrm() override;

    MenuLabel* Image1;
    QLabel* lblFormTitle;
    MenuLabel* Label2;
    MenuLabel* Label3;
    QLabel* lblCompanyTitle;
    QLabel* lblTodayDate;
    QLabel* Label4;
    QGroupBox* Frame2;
    QPushButton* Command2;
    QLabel* lblListHeader;

    QListWidget* ListMain;
    QListWidget* ListMaster;
    QListWidget* ListSVouchers; // milk transactions, or the help list
    QListWidget* ListMReports;
    QListWidget* listYearlyReport;
    QListWidget* ListUtilities;
    QListWidget* LstVouchers;
    QListWidget* ListAReports;

    const MenuModel& model() const { return m_model; }

    void FillMenuLists();
    void FillMilkTransactions();
    void OpenMenuSection();
    // Runs the selected entry of a section list.
    void OpenListEntry(QListWidget* list);
    void ConfirmExit();
    void PropagateMemberCity(bool ask);
    // The company-year now open, written by the company screen after a switch.
    void showCompanyTitle(const MessageText& title);

    // The layout follows the window's size: the sizes at load are recorded once, and every resize
    // scales the controls' font sizes by the height against that record (the layouts place and size
    // the controls). A minimised window changes nothing.
    void SaveControlLayout();
    void ScaleControlLayout();

    // What the start copies have to say, shown over the menu once they have ended; nothing while a
    // copy runs or another screen or box is over the menu.
    void sayBackupMessages();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QListWidget* listOf(MenuList list) const;
    MenuList listKind(const QListWidget* list) const;
    QList<QListWidget*> sectionLists() const;
    void showSection(MenuList list);
    void hideSections();
    void backToMain(QListWidget* from);
    // Tests the right of a way in; false when it is refused.
    bool admitted(MenuRight right);
    void run(const MenuAction& a, QListWidget* from);
    void openTarget(const MenuAction& a);
    void openHelpLink(const QString& key);
    void startCalculator();
    void leave();

    MenuModel m_model;
    bool m_previousEdition = false; // gVersionText "Ver 2.0": the older menu's form
    bool m_helpShown = false;       // ListSVouchers holds the help list
    bool m_leaving = false;
    QMetaObject::Connection m_focusWatch;
    struct LayoutRecord {
        QSize inner;
        struct Control {
            QPointer<QWidget> widget;
            qreal points;
            int widest;
        };
        QList<Control> controls;
    };
    std::optional<LayoutRecord> m_layout;
    bool m_scaling = false;
};

} // namespace kovrel
