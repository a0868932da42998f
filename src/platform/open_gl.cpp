/*
 * Binds the OpenGL calls by name from a library found at run time, and gives up the whole set if
 * one is missing.
 */
#include "platform/open_gl.h"

namespace kornavale {

std::optional<OpenGl> OpenGl::Find() {
    // The host's own copy comes first: that is the one its context belongs to.
    OpenGl gl = {SharedLibrary::IfLoaded(SystemLibrary::OpenGl)};
    if (!gl.library) gl.library = SharedLibrary::Load(SystemLibrary::OpenGl);

    // Call is deduced from the member pointer, so each address gets its member's signature.
    const auto bind = [&gl]<class Call>(Call*& call, const char* name) {
        call = gl.library.Find<Call>(name);
        return call != nullptr;
    };
    const bool complete = bind(gl.PushAttrib, "glPushAttrib") && bind(gl.PopAttrib, "glPopAttrib") &&
                          bind(gl.Disable, "glDisable") && bind(gl.LineWidth, "glLineWidth") &&
                          bind(gl.Color3f, "glColor3f") && bind(gl.Begin, "glBegin") &&
                          bind(gl.Vertex2d, "glVertex2d") && bind(gl.End, "glEnd");
    if (!complete) return std::nullopt;
    // The library moves out along with the pointers, which need it loaded.
    return gl;
}

}  // namespace kornavale
