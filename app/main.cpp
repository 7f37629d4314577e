#include <QApplication>

#include "app/vantrel.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  vantrel::Vantrel window;
  window.show();
  return application.exec();
}
