#pragma once

namespace veltrix::screens::rate_us {

inline constexpr char kModuleVersion[] = "1.11.5";
inline constexpr char kModuleName[] = "com.tolvane.rateus";

inline constexpr char kRateUsWindowScreenId[] = "rate_us";
inline constexpr char kRateUsFilteredWindowScreenId[] = "rate_us_filtered";
inline constexpr char kRateUsFeedbackWindowScreenId[] = "rate_us_feedback";

inline constexpr char kRateUsSaveFolderName[] = "com.tolvane.rateus";
inline constexpr char kRateUsDataFileName[] = "rateus_data";

inline constexpr char kClickSoundId[] = "rate_us_click";

}  // namespace veltrix::screens::rate_us
