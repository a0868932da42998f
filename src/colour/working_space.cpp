/*
 * Holds the curve, matrices and reference levels of each working space in a constant table.
 * MakeLogCurve works out both directions of every curve at compile time, and PlanWorkingSpace
 * hands out the finished row.
 */
#include "colour/working_space.h"

#include "colour/gamuts.h"

namespace kornavale {
namespace {

// clang-format off
constexpr LogCurve LOGC3_CURVE = MakeLogCurve(  // at exposure index 800
    {.stopsPerLogUnit = BASE_10, .logSlope = 0.24719, .logOffset = 0.385537, .linearSlope = 5.555556,
     .linearOffset = 0.052272, .toeEndCode = 0.149658, .toeSlope = 5.367655, .blackCode = 0.092809});
// Dividing the linear terms by 64 takes 6 stops off the logarithm, so light 0 gives log2(1) = 0
// and the code is logOffset.
constexpr LogCurve LOGC4_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_2, .logSlope = 0.9071359 / 14, .logOffset = 0.092864126, .linearSlope = 2231.8264 / 64,
     .linearOffset = 1, .toeEndCode = 0, .toeSlope = 1 / 0.11359721, .blackCode = 0.018056996 / 0.11359721});
// Both segments reach code 0 at light -0.01, where the logarithm's argument is 1.
constexpr LogCurve LOG3G10_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_10, .logSlope = 0.224282, .logOffset = 0, .linearSlope = 155.97533,
     .linearOffset = 1 + 0.01 * 155.97533, .toeEndCode = 0, .toeSlope = 15.1927, .blackCode = 0.01 * 15.1927});
// The toe ends at light (0.13388379 - 0.09246575) / 8.283607, about 0.005.
constexpr LogCurve FILM_GEN5_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_E, .logSlope = 0.08692876, .logOffset = 0.5300133, .linearOffset = 0.0054940726,
     .toeEndCode = 0.13388379, .toeSlope = 8.283607, .blackCode = 0.09246575});

// Rows must follow the order of WorkingSpace, because the lookup goes by position and does not
// read the enumerator in the row. The literal pairs at the row ends are the curve's own codes for
// light 0.18 and 1, so they must change with the curve.
constexpr WorkingSpacePlan WORKING_SPACES[] = {
    {WorkingSpace::DaVinciWideGamut, DAVINCI_INTERMEDIATE_CURVE, KORNAVALE_M_WS_IDENTITY, KORNAVALE_M_WS_IDENTITY,
     DI_MID_GRAY, DI_DIFFUSE_WHITE},
    {WorkingSpace::LogC3, LOGC3_CURVE, KORNAVALE_M_LOGC3_TO_DWG, KORNAVALE_M_DWG_TO_LOGC3, 0.391f, 0.5706f},
    {WorkingSpace::LogC4, LOGC4_CURVE, KORNAVALE_M_LOGC4_TO_DWG, KORNAVALE_M_DWG_TO_LOGC4, 0.2784f, 0.4275f},
    {WorkingSpace::AcesCct, ACESCCT_CURVE, KORNAVALE_M_ACESCCT_TO_DWG, KORNAVALE_M_DWG_TO_ACESCCT, 0.4136f, 0.5548f},
    {WorkingSpace::Log3G10, LOG3G10_CURVE, KORNAVALE_M_LOG3G10_TO_DWG, KORNAVALE_M_DWG_TO_LOG3G10, 0.3333f, 0.4934f},
    {WorkingSpace::BmdFilmGen5, FILM_GEN5_CURVE, KORNAVALE_M_BMDG5_TO_DWG, KORNAVALE_M_DWG_TO_BMDG5, 0.3836f, 0.5305f},
};
// clang-format on
static_assert(std::size(WORKING_SPACES) == WORKING_SPACE_COUNT, "WORKING_SPACES needs a row for every WorkingSpace");

}  // namespace

// The reference stays valid for the whole run; `space` must be a real enumerator, as the index is
// not checked.
const WorkingSpacePlan& PlanWorkingSpace(WorkingSpace space) { return WORKING_SPACES[static_cast<int>(space)]; }

}  // namespace kornavale
