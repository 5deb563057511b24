/*
 * Lets nested batches gather any number of Flush calls into one Commit, made when the outermost
 * Batch ends.
 */
#include "platform/core/KeyValueStore.h"

namespace hs {

KeyValueStore* KeyValueStore::current = nullptr;

bool KeyValueStore::Flush() {
    if (m_batchDepth > 0) {
        // Inside a batch, true means the commit is noted, not yet done.
        m_commitDue = true;
        return true;
    }
    return Commit();
}

KeyValueStore::Batch::Batch(KeyValueStore* store) : m_store(store) {
    if (m_store) ++m_store->m_batchDepth;
}

KeyValueStore::Batch::~Batch() {
    if (!m_store || --m_store->m_batchDepth > 0 || !m_store->m_commitDue) return;
    m_store->m_commitDue = false;
    m_store->Commit();
}

}  // namespace hs
