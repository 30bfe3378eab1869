// The armature and clip readers, then a few seconds of playing what they accepted.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/armature.h"
#include "platform/asset_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Only AssetError counts as a normal refusal; another exception type leaves the function and
  // libFuzzer reports it as a crash.
  try {
    auto armature = hr::ArmatureData::parse(text, "fuzz.json");
    hr::ArmatureInstance instance(armature);
    for (const auto& animation : armature->animations()) {
      instance.fade_in(animation.name);
      for (int i = 0; i < 8; ++i) {
        // Eight steps of 0.37 advance each animation by 2.96 in total.
        instance.advance(0.37f);
        instance.evaluate_pose();
      }
    }
  } catch (const hr::AssetError&) {
  }
  // A separate try, so bytes refused as an armature still reach the clip reader.
  try {
    auto clip = hr::ClipData::parse(text, "fuzz.json");
    hr::ClipPlayer player(clip);
    player.play();
    for (int i = 0; i < 8; ++i) {
      player.advance(0.37f);
      player.sample();
    }
  } catch (const hr::AssetError&) {
  }
  return 0;
}
