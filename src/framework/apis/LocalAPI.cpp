/*
 * Reports each login attempt as unsuccessful without contacting any service.
 */
#include "framework/apis/LocalAPI.h"

void LocalAPI::login() {
    onLogin.dispatch(false);
}
