/*
 * Keeps one program-wide copy of the services, replaced wholesale by each install.
 */
#include "battle/FrontEndServices.h"

namespace {

FrontEndServices installed;

} // namespace

void setFrontEndServices(const FrontEndServices& services)
{
	installed = services;
}

const FrontEndServices& frontEndServices()
{
	return installed;
}
