// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT
//
// The window's controls, one row each and the only place that writes their names: the layout's
// own name (the objectName that users of the earlier program and its tests know), the kind of
// control, its caption, place in pixels, colours, the label that names or describes it, what
// assistive technology reads for a picture, and its tab index. The window builds itself from these
// rows, accessibility and the tests read them.
#pragma once

#include <QRect>
#include <QRgb>
#include <Qt>
#include <array>
#include <optional>

namespace vantrel::controls {

enum class Kind { KeywordBox, TextBox, Button, Label, Picture, HiddenPicture, Timer };

struct Control {
  const char* name;  // the objectName
  Kind kind;
  const char* caption = "";
  QRect place{};
  std::optional<QRgb> ink{};     // none: the platform's own
  std::optional<QRgb> ground{};  // none: the platform's own
  Qt::Alignment alignment{};     // of a label's caption
  // The label above a box, which names it as its buddy, or under a button, which describes it.
  const Control* label = nullptr;
  const char* shows = "";  // a picture box's accessible name: what it shows
  int tabIndex = -1;       // orders the focus among the controls that take it
};

inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kGreen = qRgb(0, 255, 0);
inline constexpr QRgb kCyan = qRgb(0, 255, 255);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);

inline constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
inline constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

constexpr Control LabelRow(const char* name, const char* caption, QRect place, QRgb ink,
                           Qt::Alignment alignment, int tabIndex) {
  return {.name = name,
          .kind = Kind::Label,
          .caption = caption,
          .place = place,
          .ink = ink,
          .ground = kBlack,
          .alignment = alignment,
          .tabIndex = tabIndex};
}

inline constexpr Control kKeywordCaption =
    LabelRow("Label6", "Keyword:", {8, 16, 433, 17}, kCyan, kLeft, 9);
inline constexpr Control kInputCaption =
    LabelRow("Label5", "Input: (Enter the text to encipher/decipher here)", {8, 72, 433, 17}, kCyan,
             kLeft, 8);
inline constexpr Control kOutputCaption =
    LabelRow("Label4", "Output:", {8, 280, 433, 17}, kCyan, kLeft, 7);
inline constexpr Control kPasteCaption =
    LabelRow("Label1", "From Clipboard", {464, 136, 57, 33}, kCyan, kCentred, 5);
inline constexpr Control kCopyCaption =
    LabelRow("Label2", "To Clipboard", {464, 344, 57, 33}, kCyan, kCentred, 6);
inline constexpr Control kEncipherCaption =
    LabelRow("Label3", "Using Keyword", {8, 248, 81, 17}, kYellow, kCentred, 13);
inline constexpr Control kDecipherCaption =
    LabelRow("Label7", "Using Keyword", {96, 248, 81, 17}, kYellow, kCentred, 14);
inline constexpr Control kRot13Caption =
    LabelRow("Label8", "(No Keyword)", {184, 248, 81, 17}, kRed, kCentred, 15);
inline constexpr Control kRc4EncipherCaption =
    LabelRow("Label9", "With Keyword", {272, 248, 81, 17}, kGreen, kCentred, 21);
inline constexpr Control kRc4DecipherCaption =
    LabelRow("Label10", "With Keyword", {360, 248, 81, 17}, kGreen, kCentred, 23);

constexpr Control BoxRow(const char* name, Kind kind, QRect place, const Control& label,
                         int tabIndex) {
  return {.name = name,
          .kind = kind,
          .place = place,
          .ink = kGreen,
          .ground = kBlack,
          .label = &label,
          .tabIndex = tabIndex};
}

inline constexpr Control kKeywordBox =
    BoxRow("Text3", Kind::KeywordBox, {8, 32, 433, 25}, kKeywordCaption, 0);
inline constexpr Control kInputBox =
    BoxRow("Text1", Kind::TextBox, {8, 88, 433, 121}, kInputCaption, 1);
inline constexpr Control kOutputBox =
    BoxRow("Text2", Kind::TextBox, {8, 296, 433, 113}, kOutputCaption, 2);

constexpr Control ButtonRow(const char* name, const char* caption, QRect place,
                            const Control& label, int tabIndex) {
  return {.name = name,
          .kind = Kind::Button,
          .caption = caption,
          .place = place,
          .label = &label,
          .tabIndex = tabIndex};
}

inline constexpr Control kPasteButton =
    ButtonRow("Command1", "Paste", {472, 88, 41, 41}, kPasteCaption, 3);
inline constexpr Control kCopyButton =
    ButtonRow("Command2", "Copy", {472, 296, 41, 41}, kCopyCaption, 4);
inline constexpr Control kEncipherButton =
    ButtonRow("Command3", "Encipher", {8, 216, 81, 33}, kEncipherCaption, 10);
inline constexpr Control kDecipherButton =
    ButtonRow("Command4", "Decipher", {96, 216, 81, 33}, kDecipherCaption, 11);
inline constexpr Control kRot13Button =
    ButtonRow("Command5", "ROT13", {184, 216, 81, 33}, kRot13Caption, 12);
inline constexpr Control kRc4EncipherButton =
    ButtonRow("RC4Encipher", "RC4 Encipher", {272, 216, 81, 33}, kRc4EncipherCaption, 20);
inline constexpr Control kRc4DecipherButton =
    ButtonRow("RC4Decipher", "RC4 Decipher", {360, 216, 81, 33}, kRc4DecipherCaption, 22);

// The hidden one holds and measures the background picture and has no border; the other three
// keep the platform's look.
inline constexpr Control kBackgroundBox = {.name = "Picture1",
                                           .kind = Kind::HiddenPicture,
                                           .place = {96, 264, 81, 25},
                                           .ground = kBlack,
                                           .shows = "Background picture",
                                           .tabIndex = 16};
constexpr Control PictureRow(const char* name, QRect place, const char* shows, int tabIndex) {
  return {
      .name = name, .kind = Kind::Picture, .place = place, .shows = shows, .tabIndex = tabIndex};
}
inline constexpr Control kGlobeBox =
    PictureRow("Picture2", {464, 384, 57, 25}, "Turning globe", 17);
inline constexpr Control kRadarBox = PictureRow("Picture3", {456, 8, 65, 65}, "Radar screen", 18);
inline constexpr Control kHexDigitsBox =
    PictureRow("Picture4", {456, 216, 65, 33}, "Scrolling hexadecimal digits", 19);

inline constexpr Control kAnimationTimer = {.name = "Timer1", .kind = Kind::Timer};

// Every control on the window, in the order they are made, which is also their stacking order.
inline constexpr std::array<const Control*, 24> kOnWindow = {
    &kKeywordBox,        &kInputBox,          &kOutputBox,          &kPasteButton,
    &kCopyButton,        &kEncipherButton,    &kDecipherButton,     &kRot13Button,
    &kBackgroundBox,     &kGlobeBox,          &kRadarBox,           &kHexDigitsBox,
    &kRc4EncipherButton, &kRc4DecipherButton, &kKeywordCaption,     &kInputCaption,
    &kOutputCaption,     &kPasteCaption,      &kCopyCaption,        &kEncipherCaption,
    &kDecipherCaption,   &kRot13Caption,      &kRc4EncipherCaption, &kRc4DecipherCaption,
};

// Whether the Tab key stops at it: boxes, buttons and the picture boxes that are seen.
constexpr bool TakesFocus(const Control& control) {
  return control.kind == Kind::KeywordBox || control.kind == Kind::TextBox ||
         control.kind == Kind::Button || control.kind == Kind::Picture;
}

}  // namespace vantrel::controls
