// The editor's script bundle as the tests ship it: a tiny editor and the
// hooks the client's scripts call.
(function () {
  var app = window.temBrixApp;
  window.__kivEditor = {
    value: '',
    setValue: function (v) { this.value = v; }
  };
  app.getContent = function () { return window.__kivEditor.value; };
  window.__kivOnPalette = function (status) { app.sendBluepath(status, true); };
  window.__kivApplyAntMoveBatch = function (list) {
    app.sendPalette(JSON.stringify(list), false);
    app.batchFinish();
  };
  window.__bundleRan = true;
  app.loadFinish();
})();
