#pragma once

namespace velmora {

// The help topic of the analysis window, its settings and its questions.
inline constexpr int kAnalysisHelpTopic = 25;

} // namespace velmora
