// The types that components.catalogue names. The game's own are only declared here: the framework
// stores them without knowing them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ecs/component.h"
#include "ecs/entity_ref.h"
#include "engine/core/date_time.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class AudioSource;
class Camera;
class SceneObject;
struct AudioClip;
struct Locale;
}  // namespace engine

namespace ECS {
class Feature;
}

namespace tessera {

// The game is written in the vocabulary of these two.
using namespace ECS;
using namespace engine;

template <class T>
using Shared = std::shared_ptr<T>;

enum class AttAuthorizationStatus;
enum class BoosterType;
enum class CurrencyType;
enum class GameStateType;
enum class HapticType;
enum class LevelCompleteStageType;
enum class OfferType;
enum class RewardType;
enum class SkinType;
enum class SnackbarMessage;
enum class TutorialSnackbarMessage;

class AppLogic;
class IAdService;
class IInternetService;
class IRemoteConfigService;
class IServerTimeService;
class ITimeProvider;
class ITracker;
class IViewProxy;
class LevelService;

struct AdPlacementSavedata;
struct AdsSavedata;
struct DmaParameters;
struct GameSavedata;
struct IapSavedata;
struct LevelSavedata;
struct LevelStateHistory;
struct LevelStateSavedata;
struct Savedata;
struct SkinsSavedata;

struct CardSkinData;
struct IAdjustConfig;
struct IAdvertisingConfig;
struct IAudioConfig;
struct IGdprConfig;
struct IIapsConfig;
struct ILayoutConfig;
struct IPuzzleConfig;
struct IRateUsConfig;
struct IRemoteConfigSettings;
struct IRewardViewsConfig;
struct ISavedataConfig;
struct IServerTimeConfig;
struct IShopConfig;
struct ISkinsConfig;
struct ISupportConfig;
struct IThemeConfig;
struct IThemeListConfig;

}  // namespace tessera
