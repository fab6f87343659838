#pragma once

#include <QAction>
#include <QString>
#include <QWidget>

// A window's control by its object name; a missing one ends the test at once, since every
// step after it would only fail for the same reason.
template <class T>
T* Find(QWidget* window, const char* name)
{
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

inline QAction* Command(QWidget* window, const char* name)
{
    return Find<QAction>(window, name);
}
