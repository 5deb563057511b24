#pragma once
// The one place that picks the coroutine header: g++ 12 and newer libc++ have
// <coroutine>, the libc++ 14 of the web toolchain only <experimental/coroutine>.

#if __has_include(<coroutine>)
#include <coroutine>
namespace hs::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace hs::co
#else
#include <experimental/coroutine>
namespace hs::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace hs::co
#endif
