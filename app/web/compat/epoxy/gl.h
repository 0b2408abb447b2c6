#pragma once
// The browser build's stand-in for libepoxy: the shared renderer includes
// <epoxy/gl.h>, and in the browser that is WebGL 2 through GLES 3.0.
#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>
