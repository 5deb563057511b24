#include "progression/Items.h"

#include "platform/core/KeyValueStore.h"
#include "progression/StoreKeys.h"

namespace hs {

int Items::IDs = 1;

namespace {
int ReadInt(const StoreKeys::IntKey& key) {
    const KeyValueStore* store = KeyValueStore::current;
    return store ? store->GetInt(key.name, key.defaultValue) : key.defaultValue;
}
}  // namespace

int Items::currentXpLevel() { return ReadInt(StoreKeys::currentXpLevel); }

}  // namespace hs
