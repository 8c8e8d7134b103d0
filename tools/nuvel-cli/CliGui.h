#pragma once
// The Qt application that painting commands need for their time; without a
// display it runs offscreen.

#include <QGuiApplication>
#include <memory>

namespace nuvel {

// Nothing when one runs already; `ok` tells whether this process can paint.
std::unique_ptr<QGuiApplication> StartGuiApplication(bool& ok);

}  // namespace nuvel
