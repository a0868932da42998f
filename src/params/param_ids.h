#pragma once

namespace kornavale {

// Disk ids share one number space with the ids that After Effects gives the groups (GROUP_IDS in
// hosts/ae/params_setup.cpp, 154 to 442, a start and its end). A new parameter or group takes a number above the
// highest used, never a retired one: old presets and projects may still hold that.
inline constexpr int HIGHEST_ID_USED = 467;  // GrainCrispness
inline constexpr int RETIRED_IDS[] = {
    231,  // the manual ceiling before its unit changed; only the preset reader knows it, to convert it
};

// Every parameter by name. The number is its disk id: saved projects and presets hold it, so it never changes.
enum class Param {
    MasterStrength = 389,
    CameraInput = 428,
    Output = 426,

    // Setup
    WorkingSpace = 2,
    AutoCameraRange = 404,
    ManualCeiling = 466,
    FilmGauge = 55,
    SkinXPercent = 459,
    SkinYPercent = 460,
    SkinHueWidth = 204,
    HighQuality = 4,
    ShowToneCurves = 444,
    LutIdA = 400,
    LutIdB = 401,

    // The main controls, outside any group
    Scope = 461,
    ScopePosition = 465,
    UseSkinPicker = 437,
    Handle = 458,
    SamplePoint = 438,
    Show = 462,
    Balance = 7,
    Temperature = 456,
    Tint = 457,
    Exposure = 8,
    FilmLook = 336,
    Stock = 390,
    StockStrength = 3,
    PrintStrength = 25,
    Grain = 47,
    GrainAmount = 49,
    Halation = 93,
    HalationAmount = 95,
    FilmSharpness = 78,
    GateWeave = 71,
    WeaveAmount = 72,

    // Exposure & Contrast
    Contrast = 338,
    ContrastPivot = 339,
    SourceSaturation = 340,
    ShadowWarmth = 12,
    HighlightWarmth = 13,
    LensVeilAmount = 358,
    LensVeil = 391,

    // Print - timing in points
    LightRed = 27,
    LightGreen = 28,
    LightBlue = 29,
    HoldMidGray = 414,
    HighlightPrintStrength = 415,
    BleachBypass = 277,

    // Chroma Denoise
    ChromaDenoise = 233,
    NoiseLevel = 236,
    ShadowBias = 238,
    GainShare = 239,
    ChromaStrength = 240,
    LumaSmoothing = 235,
    TemporalStrength = 406,
    TemporalFrames = 407,

    // Vignette
    Vignette = 31,
    VignettePreset = 32,
    VignetteStrength = 33,
    VignetteShape = 34,
    VignetteOuterRadius = 35,
    VignetteInnerFalloff = 36,
    VignetteStretch = 37,
    VignetteCenterX = 38,
    VignetteCenterY = 39,
    VignetteTint = 40,

    // Diffusion
    DiffusionFilter = 429,
    DiffusionAmount = 101,
    FilterVeilAmount = 102,
    ScatterAmount = 135,
    GlowThreshold = 136,
    GlowSpread = 137,
    GlowEdgeWarmth = 416,
    GlowTintAmount = 139,
    ShadowLift = 140,
    ContrastLoss = 142,
    SkinSoften = 143,

    // Gate Weave
    WeaveVerticalRatio = 73,
    WeaveMode = 76,
    WeaveCycle = 74,
    WeaveJitter = 75,
    AnamorphicWeave = 77,

    // Color Grade
    ColorGrade = 318,
    ColorPreset = 319,
    ColorStrength = 320,
    ShadowSat = 331,
    MidtoneSat = 332,
    HighlightSat = 333,
    ColorDensity = 271,
    HighlightDesat = 272,
    HighlightDesatStart = 273,
    ShadowColorDrain = 421,
    SaturationModel = 422,
    RedDensity = 447,
    YellowDensity = 448,
    GreenDensity = 449,
    CyanDensity = 450,
    BlueDensity = 451,
    MagentaDensity = 452,

    // Film Stock (Negative)
    ShadowDensityTrim = 206,
    HighlightRolloffTrim = 207,
    SaturationTrim = 208,
    RedShadowTrim = 209,
    GreenShadowTrim = 210,
    BlueShadowTrim = 211,
    RedHighlightTrim = 212,
    GreenHighlightTrim = 213,
    BlueHighlightTrim = 214,
    PushPull = 19,

    // Grain
    GrainStock = 382,
    GrainSize = 50,
    GrainSoftness = 51,
    GrainCrispness = 467,
    MonochromaticGrain = 52,
    AnimateGrain = 53,
    GrainSeed = 54,
    GrainPosition = 56,
    GrainStretch = 120,
    GrainStreak = 121,
    GrainMidtones = 123,
    FineGrain = 125,
    CoarseGrain = 126,
    GrainWarmth = 127,
    CoarseHold = 128,
    RedLayerGrain = 349,
    GreenLayerGrain = 350,
    BlueLayerGrain = 351,

    // Halation
    HalationStock = 383,
    HaloShape = 453,
    HalationThreshold = 96,
    HalationThresholdTrim = 463,
    HalationSoftness = 97,
    HaloColorFringe = 98,
    HalationAura = 341,
    AuraSize = 342,
    HaloTailAmount = 131,
    HaloGrowth = 132,
    HaloHueShift = 133,
    HaloDesat = 134,
    HaloTailShape = 343,
    HaloFromRedLayer = 344,
    AuraGreenTint = 345,
    HalationFog = 346,
    PrintHalation = 417,

    // Film Sharpness (MTF)
    SharpnessStock = 386,
    EmulsionSoftness = 80,
    EdgeSharpening = 81,
    SharpenRadius = 82,
    ColorSoftening = 83,
    SoftnessTailShape = 353,
    PrintSoftness = 355,
    HighlightScatter = 356,

    // Edge Effects (Adjacency)
    Adjacency = 84,
    AdjacencyStock = 384,
    AdjacencyManual = 86,
    AdjacencyAmount = 464,
    AdjacencyRadius = 87,
    EdgeThreshold = 147,
    CrossColorEdges = 354,

    // Dye Cloud
    DyeCloud = 190,
    DyeCloudStock = 385,
    DyeCloudAmount = 192,
    CyanSize = 193,
    MagentaSize = 194,
    YellowSize = 195,
    CloudColorVariation = 352,

    // Dirt
    Dirt = 57,
    DirtPreset = 58,
    DirtAmount = 59,
    DirtSize = 60,
    DarkSpeckShare = 61,
    AnimateDirt = 64,
    DirtStrength = 65,
    ParticleOpacity = 129,
    DirtTint = 130,
    DirtSeed = 357,
    ReseedDirt = 436,

    // Fade (Archival)
    Fade = 360,
    FadeStockEra = 361,
    FadeStorage = 362,
    FadeAge = 363,
    CyanFadeRate = 364,
    MagentaFadeRate = 365,
    YellowFadeRate = 366,
    BaseYellowing = 367,
    FadeStrength = 368,
    FadeModel = 418,

    // Flicker
    Flicker = 369,
    FlickerMode = 370,
    FlickerAmount = 371,
    FlickerSpeed = 372,
    FlickerColorWander = 373,
    DropoutChance = 374,
    AnimateFlicker = 375,
    FlickerSeed = 376,

    // Local Contrast
    LocalContrast = 103,
    LocalContrastAmount = 104,
    LocalContrastRadius = 105,
    EdgeTolerance = 144,
    ShadowReach = 145,
    HighlightReach = 146,

    // Presets, LUTs & Export
    SavePreset = 312,
    LoadPreset = 313,
    ExportFormat = 393,
    ExportStill = 394,
    LutOn = 395,
    LoadLut = 402,
    LutMix = 397,
    ExportLut = 311,
};

}  // namespace kornavale
