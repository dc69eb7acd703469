/*
 * Pushes a wait cursor for the object's lifetime, only under a QGuiApplication, and pops just what
 * it pushed.
 */
#include "framework/widgets/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

TBusyCursor::TBusyCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_set = true;
    }
}

TBusyCursor::~TBusyCursor() {
    if (m_set)
        QGuiApplication::restoreOverrideCursor();
}
