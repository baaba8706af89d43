// The page's files kept by the service worker, so that Vizora starts with no network after the
// first visit; nothing else of the page is kept.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(function() {});
}
