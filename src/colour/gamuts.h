// Matrices between linear gamuts. Every conversion goes through DaVinci Wide Gamut (DWG), whose primaries are
// (0.8000, 0.3130), (0.1682, 0.9877), (0.0790, -0.1155), white D65. Each matrix follows from the published primaries
// (CIE xy of red, green and blue) and white noted above it.
#pragma once

#include "base/rgb.h"

namespace kornavale {

inline constexpr Matrix3 KORNAVALE_M_WS_IDENTITY = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// The working spaces, each the inverse of its matrix to DWG below.
inline constexpr Matrix3 KORNAVALE_M_DWG_TO_LOGC3 = {
    {1.14098728f, -0.127799779f, -0.0131875398f},
    {-0.0847548097f, 1.09793496f, -0.0131801805f},
    {-0.0935033485f, -0.0554401316f, 1.14894331f},
};
inline constexpr Matrix3 KORNAVALE_M_DWG_TO_LOGC4 = {
    {1.0054028f, 0.0288817305f, -0.0342845805f},
    {0.0191274509f, 1.10268307f, -0.121810533f},
    {-0.090870209f, -0.126618937f, 1.21748912f},
};
inline constexpr Matrix3 KORNAVALE_M_DWG_TO_ACESCCT = {
    {1.10091543f, 0.00490402011f, -0.105819397f},
    {-0.0231810305f, 1.30457628f, -0.281395286f},
    {-0.0850871503f, -0.127763927f, 1.21285105f},
};
inline constexpr Matrix3 KORNAVALE_M_DWG_TO_LOG3G10 = {
    {0.956201434f, 0.0760292634f, -0.0322293416f},
    {-0.00241790991f, 1.03355384f, -0.0311364103f},
    {-0.0155741395f, 0.149833873f, 0.865740061f},
};
inline constexpr Matrix3 KORNAVALE_M_DWG_TO_BMDG5 = {
    {1.18875349f, -0.142874539f, -0.0458789691f},
    {-0.0603248812f, 1.09033632f, -0.0300114807f},
    {-0.0574064888f, -0.0395241305f, 1.09693062f},
};
// ARRI Wide Gamut 3: (0.684, 0.313), (0.221, 0.848), (0.0861, -0.102), white D65.
inline constexpr Matrix3 KORNAVALE_M_LOGC3_TO_DWG = {
    {0.885059059f, 0.10359396f, 0.0113470703f},
    {0.0692266673f, 0.919431448f, 0.0113418996f},
    {0.0753683224f, 0.0527961515f, 0.871835709f},
};
// ARRI Wide Gamut 4: (0.7347, 0.2653), (0.1424, 0.8576), (0.0991, -0.0308), white D65.
inline constexpr Matrix3 KORNAVALE_M_LOGC4_TO_DWG = {
    {0.997395933f, -0.0231650099f, 0.0257690698f},
    {-0.00918307994f, 0.917632043f, 0.0915510505f},
    {0.0734879896f, 0.0937047973f, 0.832807183f},
};
// ACES AP1: (0.713, 0.293), (0.165, 0.830), (0.128, 0.044), adapted from the ACES white to D65 by Bradford.
inline constexpr Matrix3 KORNAVALE_M_ACESCCT_TO_DWG = {
    {0.914677501f, 0.00447905995f, 0.0808434114f},
    {0.0307937507f, 0.784505367f, 0.184700906f},
    {0.0674127564f, 0.0829554424f, 0.849631786f},
};
// REDWideGamutRGB: (0.780308, 0.304253), (0.121595, 1.493994), (0.095612, -0.084589), white D65.
inline constexpr Matrix3 KORNAVALE_M_LOG3G10_TO_DWG = {
    {1.04618323f, -0.0821759403f, 0.0359913185f},
    {0.00299879001f, 0.962281525f, 0.0347201712f},
    {0.0183012001f, -0.168020636f, 1.1497196f},
};
// Blackmagic Wide Gamut Gen 5: (0.7177, 0.3171), (0.2280, 0.8616), (0.1006, -0.0820), white D65.
inline constexpr Matrix3 KORNAVALE_M_BMDG5_TO_DWG = {
    {0.848795652f, 0.112622321f, 0.0385820493f},
    {0.0482316986f, 0.924458265f, 0.02731001f},
    {0.0461585186f, 0.0392036289f, 0.914637864f},
};

// The cameras that have no working space.
// D-Gamut: (0.71, 0.31), (0.21, 0.88), (0.09, -0.08), white D65. Taken from the four-decimal matrix to XYZ in DJI's
// D-Log document, it takes white to 2e-4 off white. D-Log-M shares it.
inline constexpr Matrix3 KORNAVALE_M_DLOG_TO_DWG = {
    {0.906137943f, 0.0775637999f, 0.0162512902f},
    {0.049593281f, 0.912913501f, 0.0374741517f},
    {0.0589876994f, 0.0379831307f, 0.902829289f},
};
// ITU-R BT.2020: (0.708, 0.292), (0.170, 0.797), (0.131, 0.046), white D65. F-Gamut and N-Gamut are the same.
inline constexpr Matrix3 KORNAVALE_M_BT2020_TO_DWG = {
    {0.892112136f, 0.0243691802f, 0.0835186988f},
    {0.0326166004f, 0.786137521f, 0.181245878f},
    {0.0699770525f, 0.104749493f, 0.825273454f},
};
// ITU-R BT.709: (0.64, 0.33), (0.30, 0.60), (0.15, 0.06), white D65.
inline constexpr Matrix3 KORNAVALE_M_REC709_TO_DWG = {
    {0.562767446f, 0.323516577f, 0.113715962f},
    {0.0777546391f, 0.749577343f, 0.172668025f},
    {0.0646691993f, 0.19199869f, 0.743332088f},
};
// S-Gamut3.Cine: (0.766, 0.275), (0.225, 0.800), (0.089, -0.087), white D65.
inline constexpr Matrix3 KORNAVALE_M_SLOG3_TO_DWG = {
    {0.852787256f, 0.132475793f, 0.0147369802f},
    {-0.0149811897f, 0.987029016f, 0.0279521793f},
    {0.03790785f, 0.0916788727f, 0.870413303f},
};
// Canon Cinema Gamut: (0.74, 0.27), (0.17, 1.14), (0.08, -0.10), white D65.
inline constexpr Matrix3 KORNAVALE_M_CLOG3_TO_DWG = {
    {1.01389515f, -0.0133436704f, -0.000551550009f},
    {-0.00764730014f, 0.986641765f, 0.0210055001f},
    {0.0675813183f, -0.0767385513f, 1.00915718f},
};
// S-Gamut: (0.73, 0.28), (0.14, 0.855), (0.10, -0.05), white D65.
inline constexpr Matrix3 KORNAVALE_M_SGAMUT_TO_DWG = {
    {0.99665004f, -0.0267395303f, 0.0300894808f},
    {0.00896198954f, 0.925300658f, 0.0657373667f},
    {0.0680204183f, 0.0977048725f, 0.834274709f},
};
// Apple Wide Gamut, of Apple Log 2: (0.725, 0.301), (0.221, 0.814), (0.068, -0.076), white D65.
inline constexpr Matrix3 KORNAVALE_M_AWG_TO_DWG = {
    {0.915398002f, 0.11148344f, -0.0268814396f},
    {0.0315112099f, 0.912068307f, 0.0564204715f},
    {0.0539791882f, 0.0767130703f, 0.869307756f},
};
// V-Gamut: (0.730, 0.280), (0.165, 0.840), (0.100, -0.030), white D65.
inline constexpr Matrix3 KORNAVALE_M_VLOG_TO_DWG = {
    {0.958787918f, 0.0134163098f, 0.0277943406f},
    {0.00862236042f, 0.898148715f, 0.0932293981f},
    {0.0654365867f, 0.0909305215f, 0.843632996f},
};

// The displays.
// The inverses of the matrices to DWG from ITU-R BT.709, ITU-R BT.2020 and P3-D65, whose primaries are
// (0.680, 0.320), (0.265, 0.690), (0.150, 0.060), white D65.
inline constexpr Matrix3 KORNAVALE_M_DWG_TO_709 = {
    {1.89861488f, -0.792176187f, -0.106438719f},
    {-0.168948784f, 1.48897576f, -0.320026964f},
    {-0.121539161f, -0.315675855f, 1.43721497f},
};
inline constexpr Matrix3 KORNAVALE_M_DWG_TO_2020 = {
    {1.13030219f, -0.02039285f, -0.109909333f},
    {-0.0255470499f, 1.31084931f, -0.285302252f},
    {-0.0925986022f, -0.164653018f, 1.25725162f},
};
inline constexpr Matrix3 KORNAVALE_M_DWG_TO_P3D65 = {
    {1.53154373f, -0.387184948f, -0.144358784f},
    {-0.10031765f, 1.41325474f, -0.312937051f},
    {-0.090461947f, -0.193163574f, 1.28362548f},
};

}  // namespace kornavale
