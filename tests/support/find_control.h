#pragma once
// A control of a page or dialog by its number; a missing one stops the test run.
#include <QWidget>

namespace qor::test {

template <typename T>
T* Control(QWidget& parent, const char* number)
{
    T* control = parent.findChild<T*>(number);
    if (!control)
        qFatal("no control %s", number);
    return control;
}

} // namespace qor::test
