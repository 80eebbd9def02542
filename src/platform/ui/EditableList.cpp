#include "platform/ui/EditableList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <utility>

namespace kovrel {

namespace {

constexpr const char* kKept = "kovrelKeepsTypedText";

class ListKeys : public QObject {
public:
    explicit ListKeys(QComboBox* combo) : QObject(combo), m_combo(combo), m_view(combo->view()), m_viewObject(m_view)
    {
        m_view->installEventFilter(this);
        m_view->viewport()->installEventFilter(this);
        // The keys that open the list, to tell a list the user opened from one a screen opened.
        combo->installEventFilter(this);
        if (combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
        m_boxObjects = {combo, combo->lineEdit()};
        // What the widest entry needs is measured again only once the entries or their font changed.
        QAbstractItemModel* model = combo->model();
        const auto measureAgain = [this] { m_widest = -1; };
        connect(model, &QAbstractItemModel::modelReset, this, measureAgain);
        connect(model, &QAbstractItemModel::layoutChanged, this, measureAgain);
        connect(model, &QAbstractItemModel::rowsInserted, this, measureAgain);
        connect(model, &QAbstractItemModel::rowsRemoved, this, measureAgain);
        connect(model, &QAbstractItemModel::dataChanged, this, measureAgain);
    }

    // Only pointers are compared until a key arrives: the filter also sees the box being destroyed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool box = watched == m_boxObjects.first || (watched && watched == m_boxObjects.second);
        if (box) {
            if (event->type() != QEvent::KeyPress)
                return false;
            const auto* k = static_cast<QKeyEvent*>(event);
            m_opening = k->key() == Qt::Key_F4 ||
                        ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && (k->modifiers() & Qt::AltModifier));
            return false;
        }
        if (event->type() == QEvent::FontChange && watched == m_viewObject) {
            m_widest = -1;
        } else if (event->type() == QEvent::Show && watched == m_viewObject) {
            showEntriesWhole();
            m_moved = false;
            m_userOpened = m_opening;
            m_opening = false;
            standOnTheShownRow();
        } else if (event->type() == QEvent::MouseButtonPress) {
            m_moved = true;
        } else if (event->type() == QEvent::ShortcutOverride && watched == m_viewObject) {
            // The list would take its current item on Enter here, before the key arrives.
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                k->accept();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress && watched == m_viewObject) {
            return key(static_cast<QKeyEvent*>(event));
        }
        return false;
    }

private:
    // A text put into the box by the screen leaves the box on no row, and the list would open on its first: it opens
    // on the row the box shows, so that the row Enter keeps is the one the user sees chosen.
    void standOnTheShownRow()
    {
        if (m_combo->currentIndex() >= 0)
            return;
        const int row = m_combo->findText(m_combo->currentText(), Qt::MatchExactly);
        if (row >= 0 && m_view->selectionModel())
            m_view->selectionModel()->setCurrentIndex(m_combo->model()->index(row, m_combo->modelColumn()),
                                                      QItemSelectionModel::ClearAndSelect);
    }

    // The toolkit makes an editable box's list as wide as the box, cutting longer entries: the list is widened to
    // its widest entry, as far as the screen allows.
    void showEntriesWhole()
    {
        QWidget* list = m_view->window();
        if (list == m_combo->window())
            return;
        if (m_widest < 0)
            m_widest = m_view->sizeHintForColumn(0);
        const int need = m_widest + list->width() - m_view->viewport()->width();
        if (need <= list->width())
            return;
        QRect g = list->geometry();
        g.setWidth(need);
        if (const QScreen* screen = m_combo->screen()) {
            const QRect area = screen->availableGeometry();
            g.setWidth(qMin(need, area.width()));
            if (g.right() > area.right())
                g.moveRight(area.right());
        }
        list->setGeometry(g);
    }

    bool key(QKeyEvent* k)
    {
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (!(k->modifiers() & Qt::AltModifier))
                m_moved = true;
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            const QModelIndex current = m_view->currentIndex();
            const QString typed = m_combo->currentText();
            // A list the user opened over an empty box stands on the row it shows chosen: Enter takes it.
            const bool chosen = m_moved || (m_userOpened && typed.isEmpty());
            const bool take = chosen && current.isValid() && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter);
            m_combo->hidePopup();
            if (take)
                m_combo->setCurrentIndex(current.row());
            else if (m_combo->currentText() != typed)
                m_combo->setEditText(typed);
            // The key goes on from the box, to the screen's own Enter and Tab handling.
            QKeyEvent again(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
            QApplication::sendEvent(m_combo->lineEdit() ? static_cast<QWidget*>(m_combo->lineEdit()) : m_combo, &again);
            return true;
        }
        case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        const bool editing = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Left ||
                             k->key() == Qt::Key_Right || (!k->text().isEmpty() && k->text().at(0).isPrint());
        if (!editing || !m_combo->lineEdit())
            return false;
        QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
        QApplication::sendEvent(m_combo->lineEdit(), &copy);
        return true;
    }

    QComboBox* m_combo;
    QAbstractItemView* m_view;
    const QObject* m_viewObject;
    bool m_moved = false;
    std::pair<const QObject*, const QObject*> m_boxObjects;
    bool m_opening = false;    // the last key on the box opens its list
    bool m_userOpened = false; // the list shown was opened by the user's key
    int m_widest = -1;         // the width the widest entry takes, once measured
};

} // namespace

void keepTypedText(QComboBox* combo)
{
    if (!combo || !combo->isEditable() || combo->property(kKept).toBool())
        return;
    combo->setProperty(kKept, true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Completion would put the rest of a longer entry into the text the user is typing.
    combo->setCompleter(nullptr);
    new ListKeys(combo);
}

void dropOpenAndSelect(QComboBox* combo)
{
    keepTypedText(combo);
    QPointer<QComboBox> c(combo);
    QTimer::singleShot(0, combo, [c] {
        if (!c || !c->hasFocus() || !c->isEnabled())
            return;
        // Opening the list clears the box's selection, so the text is selected after.
        if (c->count() > 0)
            c->showPopup();
        if (c->lineEdit())
            c->lineEdit()->selectAll();
    });
}

} // namespace kovrel
