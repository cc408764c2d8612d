/*
 * Shows a toast and writes a log line when the share sheet opens or a link is opened.
 */
#include "standins/notices.h"

#include "platform/core.h"
#include "platform/device/device.h"
#include "platform/services/share_sheet.h"
#include "platform/ui/theme.h"

namespace standins {

using namespace platform;

Notices::Notices() {
  Service<ShareSheet>().opened.Subscribe(*this, [](const Sharing& sharing) {
    LogInfo("Share sheet{}: {}", sharing.picture ? ", with a picture" : "", sharing.body);
    theme::Toast(Term("Notice_Share"), Icon("share"));
  });
  Service<Device>().link_opened.Subscribe(*this, [](const std::string& url) {
    LogInfo("Link opened: {}", url);
    // A "market:" link gets the store's own wording and icon; for other links the URL itself goes
    // into the toast.
    const bool is_store = url.starts_with("market:");
    theme::Toast(is_store ? Term("Notice_Store") : Wording(url), Icon(is_store ? "cart" : "globe"));
  });
}

}  // namespace standins
