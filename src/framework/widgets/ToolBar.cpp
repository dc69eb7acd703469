/*
 * Builds the buttons and dividers of a tool bar and reorders its controls by an integer tag kept
 * as a dynamic property. New controls enter the box layout ahead of its trailing spacer.
 * OrdenaBotoesBarra gathers the controls in their present order, picks one per tag, and then
 * either refills layout slots or, when the bar has no layout, moves the widgets. Tags have to be
 * set before that call, since later changes have no effect until it runs again.
 */
#include "framework/widgets/ToolBar.h"

#include <QBoxLayout>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QLayout>
#include <QToolButton>

int TagDe(const QObject* object) {
    // A property never set yields an invalid QVariant, whose toInt() is 0.
    return object ? object->property(TagProperty).toInt() : 0;
}

void DefineTag(QObject* object, int tag) {
    if (object)
        object->setProperty(TagProperty, tag);
}

QIcon IconeBarra(const QString& name) {
    QIcon icon;
    for (const int size : {22, 32}) {
        const QString file = QStringLiteral(":/icons/%1/%2.png").arg(size).arg(name);
        // Only sizes that exist are added, so a name without either file leaves the icon null.
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

namespace {

// Inserts `widget` into the tool bar's layout before the trailing stretch.
void appendToToolBar(QWidget* toolbar, QWidget* widget) {
    // Without a box layout the widget simply stays a child of the bar, with no position given.
    auto* box = qobject_cast<QBoxLayout*>(toolbar->layout());
    if (!box)
        return;
    int index = box->count();
    // With three controls and a stretch the count is 4 and the new widget goes in at 3; without a
    // stretch it goes last.
    if (index > 0 && box->itemAt(index - 1)->spacerItem())
        --index;
    box->insertWidget(index, widget);
}

} // namespace

QToolButton* CriaBotaoBarra(QWidget* toolbar, const QString& name, const QString& caption,
                            const QString& hint, const QString& icon, bool textUnderIcon) {
    auto* button = new QToolButton(toolbar);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(70);
    if (!icon.isEmpty()) {
        button->setIcon(IconeBarra(icon));
        button->setIconSize(QSize(22, 22));
        button->setToolButtonStyle(textUnderIcon ? Qt::ToolButtonTextUnderIcon
                                                 : Qt::ToolButtonTextBesideIcon);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    appendToToolBar(toolbar, button);
    return button;
}

QFrame* CriaDivisorBarra(QWidget* toolbar, const QString& name) {
    auto* line = new QFrame(toolbar);
    line->setObjectName(name);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedWidth(8);
    appendToToolBar(toolbar, line);
    return line;
}

namespace {

// The controls of a tool bar in tool bar order: layout order when it has a layout, else the
// order of its children.
QList<QWidget*> toolBarControls(QWidget* toolbar) {
    QList<QWidget*> controls;
    if (QLayout* layout = toolbar->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* w = layout->itemAt(i)->widget();
            // Spacers and nested layouts have no widget and are left out.
            if (w && w->parentWidget() == toolbar)
                controls.append(w);
        }
    } else {
        for (QObject* child : toolbar->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            // Leaves out child windows, such as a dialog or menu parented to the bar, which take
            // no place on it.
            if (w && !w->isWindow())
                controls.append(w);
        }
    }
    return controls;
}

} // namespace

void OrdenaBotoesBarra(QWidget* toolbar) {
    if (!toolbar)
        return;
    const QList<QWidget*> controls = toolBarControls(toolbar);

    QList<QWidget*> byTag;
    // Takes one control per tag. For A, B, C, D with tags 2, 0, 0, 9, tag 0 finds B, tag 2 finds
    // A, and 1 and 3 find nothing, so byTag is B, A. C is passed over as a duplicate and D as out
    // of range. Untagged controls count as 0, so of several only the first is taken.
    for (int tag = 0; tag < controls.size(); ++tag) {
        for (QWidget* w : controls) {
            if (TagDe(w) == tag) {
                byTag.append(w);
                break;
            }
        }
    }

    auto* box = qobject_cast<QBoxLayout*>(toolbar->layout());
    if (!box) {
        if (toolbar->layout())
            return; // a grid or form layout has no left-to-right order to change
        int x = toolbar->contentsRect().left();
        for (QWidget* w : byTag) {
            // isHidden() looks at the widget's own hidden state, so the result is right even while
            // the bar itself is not yet shown.
            if (w->isHidden())
                continue;
            w->move(x, w->y());
            x += w->width();
        }
        return;
    }

    // Take every item out, put the tagged controls into the slots they held, in tag order.
    QList<QLayoutItem*> items;
    // Taking an item out loses its stretch factor. The factors are saved by position and set again
    // by position, so they belong to the slot, not to the control that lands in it.
    QList<int> stretches;
    while (box->count() > 0) {
        stretches.append(box->stretch(0));
        // takeAt() hands the item over without deleting it; each one must go back through
        // addItem() below, which returns ownership to the layout.
        items.append(box->takeAt(0));
    }
    // Filled before the slots are overwritten, so an item stays reachable by its widget after its
    // old slot has been given to another.
    QHash<QWidget*, QLayoutItem*> itemOf;
    for (QLayoutItem* item : items)
        if (item->widget())
            itemOf.insert(item->widget(), item);

    qsizetype next = 0;
    for (QLayoutItem*& item : items) {
        // byTag came from this same layout, so there are as many matching slots as entries and
        // `next` stays in range. With byTag B, A over slots A, B, C, D the order becomes B, A, C,
        // D.
        if (item->widget() && byTag.contains(item->widget()))
            item = itemOf.value(byTag.at(next++));
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        box->addItem(items.at(i));
        box->setStretch(int(i), stretches.at(i));
    }
    box->invalidate();
}
