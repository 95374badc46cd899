/*
 * Holds the Android platform object behind the facade and returns it by interface.
 */
#include "publisher/qel/QelSdk.h"

#include "engine/core/AppScoped.h"
#include "publisher/qel/QelSdkAndroid.h"

namespace hh {
namespace {

AppScoped<QelSdkAndroid> g_Platform;

}  // namespace

IQelSdk& QelSdk::Platform() { return *g_Platform; }

}  // namespace hh
