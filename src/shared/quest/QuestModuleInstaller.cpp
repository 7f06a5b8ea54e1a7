/*
 * Wires the quest module into a container: services, counters, row pools, claim commands, currency
 * payers and views. Most of it is only declared here and built when something asks for it, but the
 * save container is resolved during installation to take the two saved records. The rows of both
 * pools hang under one shared group object, which is made when the first row is.
 */
#include "shared/quest/QuestModuleInstaller.h"

#include <memory>

#include "engine/data/Instantiate.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/TemplateSlot.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "shared/common/FrameEventsBroadcaster.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/quest/AchievementDataProvider.h"
#include "shared/quest/AchievementsConfig.h"
#include "shared/quest/DailyQuestsConfig.h"
#include "shared/quest/AchievementItemMemoryPool.h"
#include "shared/quest/AchievementProgressCounter.h"
#include "shared/quest/AchievementsData.h"
#include "shared/quest/AchievementsService.h"
#include "shared/quest/AchievementsWindow.h"
#include "shared/quest/ClaimAchievementRewardCommand.h"
#include "shared/quest/ClaimDailyQuestRewardCommand.h"
#include "shared/quest/ClaimExtraRewardCommand.h"
#include "shared/quest/CurrencyContentMapper.h"
#include "shared/quest/DailyQuestData.h"
#include "shared/quest/DailyQuestItemMemoryPool.h"
#include "shared/quest/DailyQuestProgressCounter.h"
#include "shared/quest/DailyQuestService.h"
#include "shared/quest/DailyQuestWindow.h"
#include "shared/quest/DailyQuestsDataProvider.h"
#include "shared/quest/DailyTaskDataProvider.h"
#include "shared/quest/EventsLogger.h"
#include "shared/quest/ExampleQuestContoller.h"
#include "shared/quest/QuestNotificationView.h"
#include "shared/quest/ShowNotificationCommand.h"
#include "shared/save/DataContainer.h"

namespace QuorlinCommon::Quest {

namespace {

// The pools' holder: one group object of the scene, made with the first row.
class PoolGroup {
 public:
  // Creates the holder on the first call and returns the same one while its handle is filled. It
  // throws when the container has no scene, so the error appears when a row is made, not when the
  // bindings are installed.
  Engine::Transform& Get(Engine::Di::Container& container) {
    if (!group_.Get()) {
      if (!container.scene()) throw Engine::Error("The quest module needs a scene context");
      group_ = &container.scene()->CreateGameObject(QuestModuleInstaller::OBJECT_POOL).transform();
    }
    return *group_.Get();
  }

 private:
  Engine::Handle<Engine::Transform> group_;
};

// Builds the function that a pool calls for each new row. The function keeps its own share of the
// group, so the group outlives InstallBindings. `resource` is kept as a bare pointer and must stay
// valid as long; the callers pass the installer's constants.
auto RowFrom(std::shared_ptr<PoolGroup> group, const char* resource) {
  return [group = std::move(group), resource](Engine::Di::Container& c) -> Engine::GameObject& {
    // The store is resolved when a row is made, so it need not be looked up while bindings are
    // still being installed.
    auto row = c.Resolve<Engine::ResourceStore>().LoadTemplate(resource);
    return Engine::Instantiate(*row, &group->Get(c));
  };
}

// A view from its slot, built on first use; without a slot, the one in the scene, found at start.
template <typename View>
void BindView(Engine::Di::Container& c, Engine::TemplateSlot* slot) {
  // NonLazy makes the scene lookup happen at start, so a view absent from the scene shows up then
  // and not at its first use.
  if (!slot) {
    c.Bind<View>().FromComponentInHierarchy().AsSingle().NonLazy();
    return;
  }
  // The slot is held through a handle, not the raw pointer, because the view may be built long
  // after installation. If the slot has gone by then, the check below raises an error naming the
  // view instead of following a dangling pointer.
  c.Bind<View>()
      .FromMethod([slot = Engine::Handle<Engine::TemplateSlot>(slot)](Engine::Di::Container& owner) -> View& {
        if (!slot) throw Engine::Error("The slot of the " + Engine::Di::TypeName<View>() + " is gone");
        return slot->template BuildFor<View>(&owner);
      })
      .AsSingle();
}

}  // namespace

void QuestModuleInstaller::InstallBindings(Engine::Di::Container& c) {
  // One group for both pools; each row function below receives a copy of this pointer.
  auto group = std::make_shared<PoolGroup>();

  // Achievements.
  c.Bind<AchievementDataProvider>().AsSingle();
  c.Bind<IAchievementsService>().To<AchievementsService>().AsSingle();
  c.Bind<AchievementProgressCounter>().AsTransient();
  c.BindMemoryPool<AchievementItemMemoryPool>().WithInitialSize(achievementPoolSize).FromComponentInNewObject(RowFrom(group, ACHIEVEMENT_ITEM));
  BindView<AchievementsWindow>(c, achievementsWindow);
  // IClaimCommand is bound twice in this method. The WhenInjectedInto condition selects the
  // command: achievement rows get this one, daily rows the one bound further down. Without the
  // conditions the two bindings would compete for the same request.
  c.Bind<IClaimCommand>().To<ClaimAchievementRewardCommand>().AsSingle().WhenInjectedInto<AchievementItem>();

  // Daily quests.
  c.Bind<DailyQuestsDataProvider>().AsSingle();
  c.Bind<IDailyQuestService>().To<DailyQuestService>().AsSingle();
  c.Bind<DailyQuestProgressCounter>().AsTransient();
  c.Bind<DailyTaskDataProvider>().AsTransient();
  c.BindMemoryPool<DailyQuestItemMemoryPool>().WithInitialSize(dailyPoolSize).FromComponentInNewObject(RowFrom(group, DAILY_ITEM));
  c.Bind<IClaimCommand>().To<ClaimDailyQuestRewardCommand>().AsSingle().WhenInjectedInto<DailyQuestItem>();
  c.Bind<IClaimExtraRewardCommand>().To<ClaimExtraRewardCommand>().AsSingle().WhenInjectedInto<DailyQuestWindow>();
  BindView<DailyQuestWindow>(c, dailyQuestWindow);

  // Currency payers.
  c.Bind<CurrencyContentMapper>().AsSingle();
  c.Bind<CurrencyMappersContainer>().AsSingle();
  c.Bind<GoldCurrencyMapper>().AsSingle();
  c.Bind<KeysCurrencyMapper>().AsSingle();

  // Common.
  c.Bind<IEventsLogger>().To<EventsLogger>().AsSingle();
  c.BindInterfacesAndSelfTo<Common::FrameEventsBroadcaster>().AsSingle();
  c.Bind<ShowNotificationCommand>().AsSingle();
  BindView<QuestNotificationView>(c, notificationView);
  c.Bind<ExampleQuestContoller>().FromComponentInHierarchy().AsSingle();

  // Runs at once, unlike the bindings above, so the save container must already be bound. Both
  // records are handed over freshly made.
  c.Resolve<SaveSystem::DataContainer>()
      .RegisterSaveable(std::make_shared<AchievementsData>())
      .RegisterSaveable(std::make_shared<DailyQuestData>());
}

}  // namespace QuorlinCommon::Quest
