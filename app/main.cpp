// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/vantrel.h"

namespace {

// Answered before Qt starts, so that it works without a display. A failed write is an error,
// as in vantrel-cli, and not a silent success.
int printVersion() {
  const char* text = "vantrel (Vantrel) " VANTREL_VERSION
                     "\n"
                     "Copyright (C) 2026 The Vantrel authors\n"
                     "License MIT: <https://opensource.org/license/mit>.\n"
                     "This is free software: you are free to change and redistribute it.\n"
                     "There is NO WARRANTY, to the extent permitted by law.\n";
  if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "vantrel: cannot write the version: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--version") return printVersion();
  }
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
