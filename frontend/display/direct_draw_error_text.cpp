// Descriptions of the DirectDraw result codes, written to the debug output by DirectDrawErrorText.
#include "frontend/display/direct_draw_error_text.h"

#include "platform/win/debug_output.h"

namespace {

// Turns a 32-bit DirectDraw or COM result into a readable sentence by looking for an exact match
// in a constant table, and sends that sentence to the debug output. The table pairs a code with
// its text and is fixed at compile time, so a lookup needs no set-up call and changes no shared
// state. The printing function goes through the lookup function and knows nothing of the table
// itself, so a row added there serves both. A code that has no row comes back from the lookup as
// null, and the printing function then stays silent.
struct ErrorRow {
  // Held unsigned because the failure codes have the top bit set: 0x88760005 does not fit in an
  // int32_t, and the braces of the table would reject it as a narrowing conversion. The DirectDraw
  // rows share the upper half 0x8876 and differ in the lower half, so 0x887601C2 is 0x88760000
  // plus 450. Give a code one row only, since the search stops at the first match and a second row
  // with the same code would never be reached. The rows stand in rising order, but the search does
  // not rely on it.
  uint32_t Code;
  // Points to a string literal, which lives as long as the program. The lookup can therefore hand
  // the pointer out without a copy, and a caller may keep it but must not free it or write through
  // it. It must not be null in a row: null is how the lookup reports an unknown code, so a row
  // with a null text would look the same as no row. The texts carry no line break, and a new one
  // has to keep the trailing blank that the header promises.
  const char* Text;
};

// DD_OK, the COM results DirectDraw shares, then the DirectDraw codes.
constexpr ErrorRow kRows[] = {
    {0x00000000u, "The request completed successfully. "},  // DD_OK
    {0x80004001u, "The operation is not supported. "},  // DDERR_UNSUPPORTED
    {0x80004005u, "There is an undefined error condition. "},  // DDERR_GENERIC
    {0x800401F0u, "An attempt was made to call an interface method of a DirectDraw object created by CoCreateInstance before the object was initialized. "},  // DDERR_NOTINITIALIZED
    {0x8007000Eu, "DirectDraw does not have enough memory to perform the operation. "},  // DDERR_OUTOFMEMORY
    {0x80070057u, "One or more of the parameters passed to the method are incorrect. "},  // DDERR_INVALIDPARAMS
    {0x88760005u, "The object has already been initialized. "},  // DDERR_ALREADYINITIALIZED
    {0x8876000Au, "A surface cannot be attached to another requested surface. "},  // DDERR_CANNOTATTACHSURFACE
    {0x88760014u, "A surface cannot be detached from another requested surface. "},  // DDERR_CANNOTDETACHSURFACE
    {0x88760028u, "No support is currently available. "},  // DDERR_CURRENTLYNOTAVAIL
    {0x88760037u, "An exception was encountered while performing the requested operation. "},  // DDERR_EXCEPTION
    {0x8876005Au, "The height of the provided rectangle is not a multiple of the required alignment. "},  // DDERR_HEIGHTALIGN
    {0x8876005Fu, "The primary surface creation request does not match the existing primary surface. "},  // DDERR_INCOMPATIBLEPRIMARY
    {0x88760064u, "One or more of the capability bits passed to the callback function are incorrect. "},  // DDERR_INVALIDCAPS
    {0x8876006Eu, "DirectDraw does not support the provided clip list. "},  // DDERR_INVALIDCLIPLIST
    {0x88760078u, "DirectDraw does not support the requested mode. "},  // DDERR_INVALIDMODE
    {0x88760082u, "DirectDraw received a pointer that was an invalid DirectDraw object. "},  // DDERR_INVALIDOBJECT
    {0x88760091u, "The pixel format was invalid as specified. "},  // DDERR_INVALIDPIXELFORMAT
    {0x88760096u, "The provided rectangle was invalid. "},  // DDERR_INVALIDRECT
    {0x887600A0u, "One or more surfaces are locked, preventing operations. "},  // DDERR_LOCKEDSURFACES
    {0x887600AAu, "No 3-D hardware or emulation is present. "},  // DDERR_NO3D
    {0x887600B4u, "No alpha-acceleration hardware is present or available, causing the failure of the requested operation. "},  // DDERR_NOALPHAHW
    {0x887600B5u, "New for DirectX 7.0. There is no stereo hardware present or available. "},  // DDERR_NOSTEREOHARDWARE
    {0x887600B6u, "New for DirectX 7.0. There is no hardware present that supports stereo surfaces. "},  // DDERR_NOSURFACELEFT
    {0x887600CDu, "No clip list is available. "},  // DDERR_NOCLIPLIST
    {0x887600D2u, "No color-conversion hardware is present or available. "},  // DDERR_NOCOLORCONVHW
    {0x887600D4u, "A create function was called without the IDirectDraw7::SetCooperativeLevel method. "},  // DDERR_NOCOOPERATIVELEVELSET
    {0x887600D7u, "The surface does not currently have a color key. "},  // DDERR_NOCOLORKEY
    {0x887600DCu, "There is no hardware support for the destination color key. "},  // DDERR_NOCOLORKEYHW
    {0x887600DEu, "DirectDraw support is not possible with the current display driver. "},  // DDERR_NODIRECTDRAWSUPPORT
    {0x887600E1u, "The operation requires the application to have exclusive mode, but the application does not have exclusive mode. "},  // DDERR_NOEXCLUSIVEMODE
    {0x887600E6u, "Flipping visible surfaces is not supported. "},  // DDERR_NOFLIPHW
    {0x887600F0u, "No GDI is present. "},  // DDERR_NOGDI
    {0x887600FAu, "No mirroring hardware is present or available. "},  // DDERR_NOMIRRORHW
    {0x887600FFu, "The requested item was not found. "},  // DDERR_NOTFOUND
    {0x88760104u, "No overlay hardware is present or available. "},  // DDERR_NOOVERLAYHW
    {0x8876010Eu, "The source and destination rectangles are on the same surface and overlap each other. "},  // DDERR_OVERLAPPINGRECTS
    {0x88760118u, "No appropriate raster-operation hardware is present or available. "},  // DDERR_NORASTEROPHW
    {0x88760122u, "No rotation hardware is present or available. "},  // DDERR_NOROTATIONHW
    {0x88760136u, "There is no hardware support for stretching. "},  // DDERR_NOSTRETCHHW
    {0x8876013Cu, "The DirectDrawSurface object is not using a 4-bit color palette, and the requested operation requires a 4-bit color palette. "},  // DDERR_NOT4BITCOLOR
    {0x8876013Du, "The DirectDrawSurface object is not using a 4-bit color index palette, and the requested operation requires a 4-bit color index palette. "},  // DDERR_NOT4BITCOLORINDEX
    {0x88760140u, "The DirectDrawSurface object is not using an 8-bit color palette, and the requested operation requires an 8-bit color palette. "},  // DDERR_NOT8BITCOLOR
    {0x8876014Au, "The operation cannot be carried out because no texture-mapping hardware is present or available. "},  // DDERR_NOTEXTUREHW
    {0x8876014Fu, "There is no hardware support for vertical blank-synchronized operations. "},  // DDERR_NOVSYNCHW
    {0x88760154u, "The operation to create a z-buffer in display memory or to perform a blit, using a z-buffer cannot be carried out because there is no hardware support for z-buffers. "},  // DDERR_NOZBUFFERHW
    {0x8876015Eu, "The overlay surfaces cannot be z-layered, based on the z-order because the hardware does not support z-ordering of overlays. "},  // DDERR_NOZOVERLAYHW
    {0x88760168u, "The hardware needed for the requested operation has already been allocated. "},  // DDERR_OUTOFCAPS
    {0x8876017Cu, "DirectDraw does not have enough display memory to perform the operation. "},  // DDERR_OUTOFVIDEOMEMORY
    {0x8876017Eu, "The hardware does not support clipped overlays. "},  // DDERR_OVERLAYCANTCLIP
    {0x88760180u, "An attempt was made to have more than one color key active on an overlay. "},  // DDERR_OVERLAYCOLORKEYONLYONEACTIVE
    {0x88760183u, "Access to this palette is refused because the palette is locked by another thread. "},  // DDERR_PALETTEBUSY
    {0x88760190u, "No source color key is specified for this operation. "},  // DDERR_COLORKEYNOTSET
    {0x8876019Au, "An attempt was made to attach a surface to another surface to which it is already attached. "},  // DDERR_SURFACEALREADYATTACHED
    {0x887601A4u, "An attempt was made to make a surface a dependency of another surface on which it is already dependent. "},  // DDERR_SURFACEALREADYDEPENDENT
    {0x887601AEu, "Access to the surface is refused because the surface is locked by another thread. "},  // DDERR_SURFACEBUSY
    {0x887601B3u, "Access to this surface is refused because an attempt was made to lock the primary surface without DCI support. "},  // DDERR_CANTLOCKSURFACE
    {0x887601B8u, "Access to the surface is refused because the surface is obscured. "},  // DDERR_SURFACEISOBSCURED
    {0x887601C2u, "Access to the surface is refused because the surface memory is gone. Call the IDirectDrawSurface7::Restore method on this surface to restore the memory associated with it. "},  // DDERR_SURFACELOST
    {0x887601CCu, "The requested surface is not attached. "},  // DDERR_SURFACENOTATTACHED
    {0x887601D6u, "The height requested by DirectDraw is too large. "},  // DDERR_TOOBIGHEIGHT
    {0x887601E0u, "The size requested by DirectDraw is too large. However, the individual height and width are valid sizes. "},  // DDERR_TOOBIGSIZE
    {0x887601EAu, "The width requested by DirectDraw is too large. "},  // DDERR_TOOBIGWIDTH
    {0x887601FEu, "The pixel format requested is not supported by DirectDraw. "},  // DDERR_UNSUPPORTEDFORMAT
    {0x88760208u, "The bitmask in the pixel format requested is not supported by DirectDraw. "},  // DDERR_UNSUPPORTEDMASK
    {0x88760209u, "The specified stream contains invalid data. "},  // DDERR_INVALIDSTREAM
    {0x88760219u, "A vertical blank is in progress. "},  // DDERR_VERTICALBLANKINPROGRESS
    {0x8876021Cu, "The previous blit operation that is transferring information to or from this surface is incomplete. "},  // DDERR_WASSTILLDRAWING
    {0x8876021Eu, "New for DirectX 7.0. The surface requires the DDSCAPS_COMPLEX flag. "},  // DDERR_DDSCAPSCOMPLEXREQUIRED
    {0x88760230u, "The provided rectangle was not horizontally aligned on a required boundary. "},  // DDERR_XALIGN
    {0x88760231u, "The globally unique identifier (GUID) passed to the DirectDrawCreate function is not a valid DirectDraw driver identifier. "},  // DDERR_INVALIDDIRECTDRAWGUID
    {0x88760232u, "A DirectDraw object representing this driver has already been created for this process. "},  // DDERR_DIRECTDRAWALREADYCREATED
    {0x88760233u, "Hardware-only DirectDraw object creation is not possible; the driver does not support any hardware. "},  // DDERR_NODIRECTDRAWHW
    {0x88760234u, "This process has already created a primary surface. "},  // DDERR_PRIMARYSURFACEALREADYEXISTS
    {0x88760235u, "Software emulation is not available. "},  // DDERR_NOEMULATION
    {0x88760236u, "The region passed to the IDirectDrawClipper::GetClipList method is too small. "},  // DDERR_REGIONTOOSMALL
    {0x88760237u, "An attempt was made to set a clip list for a DirectDrawClipper object that is already monitoring a window handle. "},  // DDERR_CLIPPERISUSINGHWND
    {0x88760238u, "No DirectDrawClipper object is attached to the surface object. "},  // DDERR_NOCLIPPERATTACHED
    {0x88760239u, "Clipper notification requires a window handle, or no window handle has been previously set as the cooperative level window handle. "},  // DDERR_NOHWND
    {0x8876023Au, "DirectDraw is prevented from restoring state because the DirectDraw cooperative level window handle has been subclassed. "},  // DDERR_HWNDSUBCLASSED
    {0x8876023Bu, "The DirectDraw cooperative level window handle has already been set. It cannot be reset while the process has surfaces or palettes created. "},  // DDERR_HWNDALREADYSET
    {0x8876023Cu, "No palette object is attached to this surface. "},  // DDERR_NOPALETTEATTACHED
    {0x8876023Du, "There is no hardware support for 16- or 256-color palettes. "},  // DDERR_NOPALETTEHW
    {0x8876023Eu, "A DirectDrawClipper object is attached to a source surface that has passed into a call to the IDirectDrawSurface7::BltFast method. "},  // DDERR_BLTFASTCANTCLIP
    {0x8876023Fu, "No blitter hardware is present. "},  // DDERR_NOBLTHW
    {0x88760240u, "No DirectDraw raster-operation (ROP) hardware is available. "},  // DDERR_NODDROPSHW
    {0x88760241u, "The IDirectDrawSurface7::GetOverlayPosition method was called on a hidden overlay. "},  // DDERR_OVERLAYNOTVISIBLE
    {0x88760242u, "The IDirectDrawSurface7::GetOverlayPosition method is called on an overlay that the IDirectDrawSurface7::UpdateOverlay method has not been called on to establish as a destination. "},  // DDERR_NOOVERLAYDEST
    {0x88760243u, "The position of the overlay on the destination is no longer legal. "},  // DDERR_INVALIDPOSITION
    {0x88760244u, "An overlay component is called for a nonoverlay surface. "},  // DDERR_NOTAOVERLAYSURFACE
    {0x88760245u, "An attempt was made to set the cooperative level when it was already set to exclusive. "},  // DDERR_EXCLUSIVEMODEALREADYSET
    {0x88760246u, "An attempt was made to flip a surface that cannot be flipped. "},  // DDERR_NOTFLIPPABLE
    {0x88760247u, "Primary and 3-D surfaces, or surfaces that are implicitly created, cannot be duplicated. "},  // DDERR_CANTDUPLICATE
    {0x88760248u, "An attempt was made to unlock a surface that was not locked. "},  // DDERR_NOTLOCKED
    {0x88760249u, "Windows cannot create any more device contexts (DCs), or a DC was requested for a palette-indexed surface when the surface had no palette and the display mode was not palette-indexed. "},  // DDERR_CANTCREATEDC
    {0x8876024Au, "No device context (DC) has ever been created for this surface. "},  // DDERR_NODC
    {0x8876024Bu, "This surface cannot be restored because it was created in a different mode. "},  // DDERR_WRONGMODE
    {0x8876024Cu, "The surface cannot be restored because it is an implicitly created surface. "},  // DDERR_IMPLICITLYCREATED
    {0x8876024Du, "The surface being used is not a palette-based surface. "},  // DDERR_NOTPALETTIZED
    {0x8876024Eu, "The display is currently in an unsupported mode. "},  // DDERR_UNSUPPORTEDMODE
    {0x8876024Fu, "No mipmap-capable texture mapping hardware is present or available. "},  // DDERR_NOMIPMAPHW
    {0x88760250u, "The surface was of the wrong type. "},  // DDERR_INVALIDSURFACETYPE
    {0x88760258u, "The device does not support optimized surfaces. "},  // DDERR_NOOPTIMIZEHW
    {0x88760259u, "The surface is an optimized surface, but it has not yet been allocated any memory. "},  // DDERR_NOTLOADED
    {0x8876025Au, "An attempt was made to create or set a device window without first setting the focus window. "},  // DDERR_NOFOCUSWINDOW
    {0x8876026Cu, "A device context (DC) has already been returned for this surface. Only one DC can be retrieved for each surface. "},  // DDERR_DCALREADYCREATED
    {0x88760276u, "An attempt was made to allocate nonlocal video memory from a device that does not support nonlocal video memory. "},  // DDERR_NONONLOCALVIDMEM
    {0x88760280u, "An attempt to page-lock a surface failed. Page lock does not work on a display-memory surface or an emulated primary surface. "},  // DDERR_CANTPAGELOCK
    {0x88760294u, "An attempt to page-unlock a surface failed. Page unlock does not work on a display-memory surface or an emulated primary surface. "},  // DDERR_CANTPAGEUNLOCK
    {0x887602A8u, "An attempt was made to page-unlock a surface with no outstanding page locks. "},  // DDERR_NOTPAGELOCKED
    {0x887602B2u, "There is more data available than the specified buffer size can hold. "},  // DDERR_MOREDATA
    {0x887602B3u, "New for DirectX 7.0. The data has expired and is therefore no longer valid. "},  // DDERR_EXPIRED
    {0x887602B4u, "New for DirectX 7.0. When returned by the IDirectDraw7::StartModeTest method, this value means that no test could be initiated because all the resolutions chosen for testing already have refresh rate information in the registry. When returned by IDirectDraw7::EvaluateMode, the value means that DirectDraw has completed a refresh rate test. "},  // DDERR_TESTFINISHED
    {0x887602B5u, "New for DirectX 7.0. When IDirectDraw7::StartModeTest is called with the DDSMT_ISTESTREQUIRED flag, it may return this value to denote that some or all of the resolutions you specified were not previously tested by the mode test. "},  // DDERR_NEWMODE
    {0x887602B7u, "The video port is not active. "},  // DDERR_VIDEONOTACTIVE
    {0x887602B8u, "New for DirectX 7.0. Testing cannot proceed because the display adapter and monitor information is not available. "},  // DDERR_NOMONITORINFORMATION
    {0x887602B9u, "New for DirectX 7.0. Testing cannot proceed because the display adapter driver does not enumerate refresh rates. "},  // DDERR_NODRIVERSUPPORT
    {0x887602BBu, "Surfaces created by one DirectDraw device cannot be used directly by another DirectDraw device. "},  // DDERR_DEVICEDOESNTOWNSURFACE
};

}  // namespace

// Takes the code signed, the way HRESULT values are declared, while the table holds it unsigned.
// The whole value has to match, not just the failure bit or the facility: 0x80004005 is found, but
// 0x80004002, also a COM failure, is not. Success is an ordinary row, so 0 gives a sentence and
// not null; a non-null answer therefore does not mean that something failed.
const char* DirectDrawErrorDescription(int32_t code) {
  // The cast keeps the 32 bits and changes only how they are read, as a conversion to unsigned
  // works modulo 2^32. DDERR_SURFACELOST, for example, arrives as -2005532222; adding 4294967296
  // gives 2289435074, which is 0x887601C2 and equals the Code of its row. Doing this once before
  // the loop makes the comparison one between two values of the same type, with no hidden
  // signed-to-unsigned conversion in it.
  const uint32_t c = static_cast<uint32_t>(code);
  // Walks the rows from the front and leaves at the first equal code, so the cost grows with the
  // position: 0 is found at the first row, DDERR_DEVICEDOESNTOWNSURFACE at the last, and an
  // unknown code visits every row before it is given up. The reference avoids copying a row on
  // each pass. What is returned is the pointer stored in the row and not the address of the loop
  // variable, so it stays valid after the loop has ended.
  for (const ErrorRow& row : kRows)
    if (row.Code == c) return row.Text;
  // Reached only when no row matched, for instance with 1 (S_FALSE) or 0x80070005
  // (E_ACCESSDENIED). Null, in place of a general sentence, lets the caller tell an unknown code
  // from a known one and report the number itself if it wants to. The caller has to test for it
  // before using the result as text, since building a std::string from a null pointer is undefined
  // behaviour.
  return nullptr;
}

// Does not judge the code: 0 prints the success sentence as well, so a caller that wants failures
// only has to compare with DD_OK first. The number itself is not written, only the sentence, and
// nothing is returned, so the caller cannot learn from this call whether a line went out;
// DirectDrawErrorDescription answers that.
void DirectDrawErrorText(int32_t code) {
  // Declaring the pointer inside the condition limits it to the branch where it is known to be
  // non-null, so DebugPrint is never handed a null from the lookup. With 0x887601AE the test
  // passes and the surface-busy sentence goes out; with 0x887601AF, one higher but not in the
  // table, the lookup gives null and the statement does nothing.
  if (const char* text = DirectDrawErrorDescription(code)) DebugPrint(text);
}
