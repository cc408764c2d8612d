#include "storage/encoding/async_operations.h"

#include <thread>

namespace quorvex::AsyncOperations {

void detail::RunDetached(std::function<void()> work) {
  std::thread([work = std::move(work)] {
    try {
      work();
    } catch (...) {
      // Nobody waits for this work, so there is nobody to tell.
    }
  }).detach();
}

}  // namespace quorvex::AsyncOperations
