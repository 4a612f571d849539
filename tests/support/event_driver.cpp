// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/event_driver.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "render/disegnamandelbrot.h"
#include "support/bitmap_bytes.h"
#include "ui/guide_texts.h"

namespace esplora::testing {
namespace {

// The order carries meaning: kinds up to kRelease take pointer arguments, and kEventKinds must
// stay last because it is the count used as modulus and loop bound. Reordering changes what an
// existing byte string plays.
enum Event : uint8_t {
  kPress, kMove, kRelease, kMandelbrot, kZoom, kEspandi, kChooseColour, kChooseAspect,
  kTypeInColour, kTypeInAspect, kHover, kLinkClick, kEventKinds
};

// Reads the byte string front to back; past its end everything reads as 0.
class Reader {
 public:
  // Keeps the pointer without copying, so the bytes must outlive the reader.
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool more() const { return at_ < size_; }
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Always takes four bytes, in the machine's own byte order. If they form an infinity or a NaN,
  // the first byte minus 64 is used instead, giving -64 to 191.
  float coordinate() {
    uint8_t bytes[4] = {byte(), byte(), byte(), byte()};
    float value;
    std::memcpy(&value, bytes, sizeof value);
    // A pointer gives finite positions only, but any of them: negative,
    // fractional, far past the panel.
    return std::isfinite(value) ? value : static_cast<float>(bytes[0]) - 64.0f;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// A missing file reads as empty, which never equals an encoded bitmap, since that has at least its
// headers.
std::vector<unsigned char> fileBytes(const char* name) {
  if (!std::filesystem::is_regular_file(name)) return {};
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// play() repeats this modulus and relies on case 7 being the link label, so the two must change
// together.
void hover(Form1Core& core, uint8_t which) {
  switch (which % 10) {
    case 0: core.Form_MouseMove(); break;
    case 1: core.label1_MouseMove(); break;
    case 2: core.Command1_MouseMove(); break;
    case 3: core.CmdIngrandisci_MouseMove(); break;
    case 4: core.Cmdespandi_MouseMove(); break;
    case 5: core.Pic2_MouseMove(); break;
    case 6: core.Picesp_MouseMove(); break;
    case 7: core.lblsito_MouseMove(); break;
    case 8: core.Combo1_GotFocus(); break;
    default: core.Combo2_GotFocus(); break;
  }
}

}  // namespace

// Form_Load comes before any event and has to leave the iteration limit at 30, where
// expectedLimit_ starts. The "." given here is the folder a link click is later checked against.
EventDriver::EventDriver(PanelSizes sizes) : core_(lists_, guide_, opener_, ".", sizes) { core_.Form_Load(); }

// Meaningful only straight after a render, before another event can alter the panel or the file.
// Returns the first mismatch, or an empty string.
std::string EventDriver::afterViewPass() {
  Form1State& s = core_.state();
  if (fileBytes(kPictureFile) != bitmapOf(s.Pic1.retainedImage()))
    return "uffa.bmp is not the picture of the view panel";
  if (s.Pic1.shownImage() != s.Pic1.retainedImage()) return "the view panel does not show its render";
  if (lists_.notice) return "the wait notice stayed up after a render";
  return {};
}

// State carries over from one call to the next. The first broken promise ends the call with the
// remaining bytes unread, and the event that broke it is already counted.
std::string EventDriver::play(const uint8_t* data, size_t size) {
  Reader in(data, size);
  while (in.more()) {
    ++events_;
    // Every byte value names an event: with 12 kinds, 14 plays as kind 2, a release.
    const uint8_t kind = in.byte() % kEventKinds;
    bool rendered = false;
    const std::string textBefore = guide_.text;
    const long long openedBefore = opener_.opened;
    bool textMayChange = false;
    switch (kind) {
      case kPress:
      case kMove:
      case kRelease: {
        const int16_t buttons = in.byte() % 8;
        // Separate statements fix the reading order, x before y; as call arguments the order would
        // be unspecified.
        const float x = in.coordinate();
        const float y = in.coordinate();
        if (kind == kPress) core_.pic1_MouseDown(buttons, 0, x, y);
        if (kind == kMove) core_.pic1_MouseMove(buttons, 0, x, y);
        if (kind == kRelease) core_.pic1_MouseUp(buttons, 0, x, y);
        if (core_.state().Pic1.retainedDrawing()) return "mouse activity left retained drawing on";
        if (kind == kMove && guide_.text != guida::kPic1) return "a move over the view panel did not show its text";
        textMayChange = kind == kMove;
        break;
      }
      case kMandelbrot:
        core_.Command1_Click();
        // This command sets the limit outright, while a zoom adds to it: Mandelbrot and two zooms
        // give 180, 210, 240.
        expectedLimit_ = 180;
        rendered = true;
        break;
      case kZoom:
        core_.CmdIngrandisci_Click();
        expectedLimit_ += 30;
        rendered = true;
        break;
      case kEspandi:
        core_.Cmdespandi_Click();
        // Sets the limit outright too, so a zoom after it expects 285. rendered stays false, so
        // the view panel and its file are not compared here.
        expectedLimit_ = 255;
        break;
      case kChooseColour: lists_.colour = in.byte() % 8; break;
      case kChooseAspect: lists_.aspect = in.byte() % 2; break;
      case kTypeInColour: lists_.colour = -1; break;
      case kTypeInAspect: lists_.aspect = -1; break;
      case kHover: {
        const uint8_t which = in.byte();
        hover(core_, which);
        textMayChange = which % 10 != 7;  // the link label keeps the text
        break;
      }
      case kLinkClick: core_.lblsito_Click(); break;
    }
    // Compares contents, so a handler that writes the same text again passes.
    if (!textMayChange && guide_.text != textBefore) return "the guide text changed without a hover";
    if (kind == kLinkClick) {
      if (opener_.opened != openedBefore + 1) return "a link click did not hand the address over once";
      if (opener_.address != siteAddress() || opener_.folder != ".")
        return "a link click handed over " + opener_.address + " in " + opener_.folder;
    } else if (opener_.opened != openedBefore) {
      return "the site was opened without a link click";
    }
    // Checked after every event, so one that should leave the limit alone is caught if it moves
    // it.
    if (core_.state().var.maxiter != expectedLimit_)
      return "iteration limit " + std::to_string(core_.state().var.maxiter) + ", expected " +
             std::to_string(expectedLimit_);
    if (rendered) {
      std::string broken = afterViewPass();
      if (!broken.empty()) return broken;
    }
  }
  return {};
}

// Gives 42 bytes: ten for each of the three pointer events, two for each of the two choices and
// the hover, one for each of the other six. Replayed on a new driver, the limit goes 30, 180, 210,
// 255.
std::vector<uint8_t> EventDriver::everyEventOnce() {
  auto coordinate = [](std::vector<uint8_t>& out, float value) {
    uint8_t bytes[4];
    std::memcpy(bytes, &value, sizeof bytes);
    out.insert(out.end(), bytes, bytes + 4);
  };
  std::vector<uint8_t> out;
  for (uint8_t kind = 0; kind < kEventKinds; ++kind) {
    out.push_back(kind);
    if (kind <= kRelease) {
      out.push_back(1);
      coordinate(out, 10.0f + kind * 7.5f);
      coordinate(out, 12.0f + kind * 5.0f);
    } else if (kind == kChooseColour || kind == kChooseAspect || kind == kHover) {
      // The kind doubles as the argument: colour 6, aspect 7 % 2 = 1, and hover 10 % 10 = 0, the
      // form itself.
      out.push_back(kind);
    }
  }
  return out;
}

}  // namespace esplora::testing
