// LoadPicture: a picture object with the size and kind read from the file's header.
#include <cstdio>
#include <cstring>

#include "platform/fs/fs.h"
#include "platform/script/builtins.h"

namespace ombrix::script {

namespace {

// What the header of a picture file says: kind 1 bitmap (BMP, GIF, JPEG), 3 icon, 4
// metafile; size in pixels (0 when the header does not hold it).
struct PictureInfo {
  int kind = 0;
  int32_t width = 0, height = 0;
};

uint32_t LE(const unsigned char* p, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

bool ReadHeader(FILE* f, PictureInfo& info) {
  unsigned char h[64] = {};
  size_t n = std::fread(h, 1, sizeof h, f);
  if (n >= 26 && h[0] == 'B' && h[1] == 'M') {
    int32_t height = static_cast<int32_t>(LE(h + 22, 4));
    info = {1, static_cast<int32_t>(LE(h + 18, 4)), height < 0 ? -height : height};
    return true;
  }
  if (n >= 10 && std::memcmp(h, "GIF8", 4) == 0) {
    info = {1, static_cast<int32_t>(LE(h + 6, 2)), static_cast<int32_t>(LE(h + 8, 2))};
    return true;
  }
  if (n >= 8 && h[0] == 0 && h[1] == 0 && (h[2] == 1 || h[2] == 2) && h[3] == 0) {
    info = {3, h[6] ? h[6] : 256, h[7] ? h[7] : 256};
    return true;
  }
  if (n >= 4 && LE(h, 4) == 0x9AC6CDD7u) {
    info = {4, 0, 0};
    return true;
  }
  if (n >= 3 && h[0] == 0xFF && h[1] == 0xD8) {
    // the first start-of-frame segment holds the size
    std::fseek(f, 2, SEEK_SET);
    unsigned char m[9];
    while (std::fread(m, 1, 4, f) == 4 && m[0] == 0xFF) {
      unsigned len = m[2] << 8 | m[3];
      bool sof = m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC;
      if (sof) {
        if (std::fread(m, 1, 5, f) != 5) return false;
        info = {1, m[3] << 8 | m[4], m[1] << 8 | m[2]};
        return true;
      }
      if (len < 2 || std::fseek(f, static_cast<long>(len) - 2, SEEK_CUR) != 0) return false;
    }
  }
  return false;
}

// The members of a picture: Handle, hPal, Type, Width and Height (in HIMETRIC units,
// 2540 per inch at 96 pixels per inch).
class Picture : public Object {
 public:
  explicit Picture(const PictureInfo& info) : info_(info) {}
  std::string TypeName() const override { return "Picture"; }
  int FindMember(std::string_view n) override {
    if (n == "HANDLE") return 1;
    if (n == "HPAL") return 2;
    if (n == "TYPE") return 3;
    if (n == "WIDTH") return 4;
    if (n == "HEIGHT") return 5;
    return -1;
  }
  void Invoke(Interpreter&, int member, InvokeKind kind, const Args& args, Variant& result) override {
    if (kind == InvokeKind::Let || kind == InvokeKind::Set) Throw(kErrNoAction);
    if (args.n) Throw(kErrWrongArgs);
    auto himetric = [](int32_t px) { return static_cast<int32_t>((px * 2540 + 48) / 96); };
    switch (member) {
      case 0: case 1: case 2: result = Variant::Long(0); return;
      case 3: result = Variant::Int(static_cast<int16_t>(info_.kind)); return;
      case 4: result = Variant::Long(himetric(info_.width)); return;
      case 5: result = Variant::Long(himetric(info_.height)); return;
      default: Throw(kErrNoMember);
    }
  }

 private:
  PictureInfo info_;
};

}  // namespace

// LoadPicture(path): a missing file raises 53, a file that is no picture 481; no path gives
// Nothing.
OMBRIX_BUILTIN(BiLoadPicture) {
  (void)in;
  if (a.Missing(0) || (a[0].type == VT::String && a[0].s->len == 0) || a[0].type == VT::Empty) {
    r = Variant::Nothing();
    return;
  }
  if (a[0].type == VT::Null) Throw(kErrInvalidNull);
  std::string path = ToString(a[0]);
  FILE* f = fs::OpenFile(path, "rb");
  if (!f) Throw(53);
  PictureInfo info;
  bool ok = ReadHeader(f, info);
  std::fclose(f);
  if (!ok) Throw(481);
  r = Variant::Obj(new Picture(info));
}

}  // namespace ombrix::script
