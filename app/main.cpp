#include <QApplication>

#include "app/vantrel.h"

int main(int argc, char** argv) {
  // Whole scale factors only: the window's pixel layout and its pixel-art pictures stay on whole
  // device pixels, where a factor such as 1.5 would smear the pictures' edges.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication application(argc, argv);
  // Lets the desktop match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(VANTREL_APP_ID));
  vantrel::Vantrel window;
  window.show();
  return application.exec();
}
