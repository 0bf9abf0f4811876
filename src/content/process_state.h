#pragma once
// The process-wide state of content a test can change: the card-text store
// (game, version, language, lists, its generator and its list hook), the updater's flags,
// status and limits, and which refused settings were logged.
// ResetProcessState puts it back as a new run begins; call it after the
// engine's, whose random source the store's generator is seeded from.
namespace content {

void ResetProcessState();

}  // namespace content
