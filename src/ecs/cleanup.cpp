/*
 * Makes one logic for each catalogue row, which empties the selection of that row's component at
 * cleanup.
 */
#include "ecs/cleanup.h"

#include "ecs/tables.h"

namespace ECS {
namespace {

class CleanupLogic final : public ICleanupLogic {
 public:
  CleanupLogic(Context& context, const CleanupRow& row)
      : _row(row), _group(context.Select(Query::Of(row.componentId))) {}

  void Cleanup() override {
    // Both branches take the entity out of the selection, so the loop ends once no holder is left.
    while (Entity* entity = _group.GetSingleEntity()) {
      _row.type == CleanupType::DestroyEntity ? entity->Destroy()
                                              : entity->RemoveComponent(_row.componentId);
    }
  }

 private:
  CleanupRow _row;
  const Selection& _group;
};

}  // namespace

CleanupFeature::CleanupFeature(Context& context) {
  for (const CleanupRow& row : CleanupRows()) Add<CleanupLogic>(context, row);
}

}  // namespace ECS
